#pragma once

#include "platform/views/datawindow.h"

// What differs between the four kinds of record that the project window keeps, one to a page. `project` is the one
// selected in its tree. Every check throws Refusal.
struct ProjectPage {
    // Its right within the module.
    const char* right;
    const char* key;
    const char* save_failure;
    const char* delete_question;

    // Whether one may be added there, and what it starts with.
    Fields (*new_record)(const QString& project);
    // Checks, gives out codes and writes; inside a transaction.
    void (*save)(DataWindow& view, const QString& project);
    // Whether a stored one may be deleted.
    void (*check_delete)(DataRow record);
};

extern const ProjectPage project_page, building_page, property_type_page, unit_type_page;

// Keeps a unit type's gross area, sales area and coefficient in step with its net and shared areas.
void follow_unit_type_areas(DataStore& form);
