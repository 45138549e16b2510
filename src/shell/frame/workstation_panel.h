#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

// The frame's first page: the operator's own short list of modules, as large buttons.
class WorkstationPanel final : public QWidget {
public:
    WorkstationPanel();

    // Fills it for the logged-in operator.
    void wf_mk();

private:
    void open_from_here(const QString& module);

    QLabel* greeting_;
    QLabel* place_and_day_;
    QLabel* hint_;
    QWidget* edit_;
    QGridLayout* tiles_;
};
