#pragma once

#include <QLabel>

// The caption of a module, with a pop-up menu that flags the module for the operator's workstation in mk_power.
class ue_test : public QLabel {
public:
    explicit ue_test(const QString& text = "none", QWidget* parent = nullptr) : QLabel(text, parent) {}

    // The module's id.
    QString tag;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void m_gztmenu() const;
    void flag(bool on_workstation) const;
};
