#pragma once

#include "platform/runtime/popup.h"

// The pop-up menu of a list. It offers the operations that are given an action; editing and deleting need a row.
//     m_keymenu{.add = [&] { add(); }, .del = [&] { remove(); }, .add_text = "新增事件"}.pop_up(has_row);
struct m_keymenu {
    std::function<void()> add, edit, del, retrieve, find, export_rows, print;
    QString add_text = "&A.新增", edit_text = "&E.修改", del_text = "&D.删除";

    void pop_up(bool has_row, QWidget* button = nullptr) const;
};

// The pop-up menu of a grid whose rows are typed in place.
void m_rbutton(std::function<void()> insertrow, std::function<void()> deleterow);
