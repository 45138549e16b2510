#include "framework/menus.h"

void m_keymenu::pop_up(bool has_row, QWidget* button) const {
    std::vector<MenuEntry> entries{{add_text, add},
                                   {edit_text, edit, has_row},
                                   {del_text, del, has_row},
                                   {},
                                   {"&R.刷新", retrieve},
                                   {"&F.查找", find},
                                   {},
                                   {"&X.导出", export_rows},
                                   {"&P.打印", print}};
    std::erase_if(entries, [](const MenuEntry& entry) { return !entry.text.isEmpty() && !entry.action; });
    ::pop_up(entries, button);
}

void m_rbutton(std::function<void()> insertrow, std::function<void()> deleterow) {
    pop_up({{"&A.插入一行", std::move(insertrow)}, {"&D.删除一行", std::move(deleterow)}, {"&N.返回"}});
}
