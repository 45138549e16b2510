#pragma once

#include "platform/datawindow/definition.h"

// All the bits of two or more flag words. With fewer it says so, and gives -1.
int bit_or(const std::vector<int>& values);

// The font dialog, behind the font that it starts from and leaves here.
struct nvo_commdlg {
    static constexpr int normal = 400, bold = 700;

    enum Flag { all_devices = 0x3, from_given_font = 0x40, with_effects = 0x100, scalable_only = 0x20000 };

    // 0 stands for all four. Without `with_effects`, underline, strikeout and colour cannot be changed.
    int flags = 0;
    QString facename;
    // In points.
    double height = 10.5;
    int weight = normal;
    bool italic = false, underline = false, strikeout = false;
    // Red + 256 green + 65536 blue. A colour that the dialog does not list stays unless another is picked.
    int rgbcolors = 0;
    double sizemin = 4, sizemax = 200;

    // False, and no change, when the operator cancels.
    bool fontdialog();
};

// The same for the face, size, style and colour of an object on paper.
bool choose_font(PageObject& object);
