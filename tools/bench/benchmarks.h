#pragma once

#include "bench/offices.h"

// Each returns its figures in the order in which main.cpp names them.
namespace bench {

using Figures = std::vector<double>;

Figures sample_office(Offices& offices);
Figures start_up(Offices& offices);
Figures long_grid(Offices& offices);
Figures module_windows(Offices& offices);
Figures finding(Offices& offices);
Figures whole_building(Offices& offices);
Figures chart(Offices& offices);
Figures room_import(Offices& offices);
Figures reports(Offices& offices);
Figures query(Offices& offices);
Figures standalone_saves(Offices& offices);
Figures server_saves(Offices& offices);
Figures crowd(Offices& offices);
Figures office_move(Offices& offices);
Figures proportions(Offices& offices);

// One process of that crowd. It takes its orders from the standard input.
void work_as_desk(const QString& database);

} // namespace bench
