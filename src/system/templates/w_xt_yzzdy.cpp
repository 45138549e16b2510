#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "system/templates/library.h"

// The printed forms whose sheets the office designs itself; the designer opens over it, and it stays until left.
class w_xt_yzzdy final : public wroot_sheet {
public:
    w_xt_yzzdy() : wroot_sheet({.title = "自定义样张", .module = "0607", .modal = true, .size = {420, 340}}) {
        for (const auto& [name, code] : sheets)
            choices.push_back({named(QString("rb_%1").arg(choices.size() + 1), new uo_xpradiobutton(name)), code});
        lay_out(Column{Group{"自定义样张", Column{choices[0].first, choices[1].first, choices[2].first,
                                                  choices[3].first, choices[4].first}},
                       stretch,
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { design(); }),
                           button("cb_exit", "退出(&E)", [this] { close(); })}});
    }

private:
    // The forms by their codes in the catalogue. 购房订单 and 购房定单 are two forms.
    static constexpr std::pair<const char*, const char*> sheets[] = {
        {"诚意申请书", "001"}, {"购房订单", "004"}, {"购房定单", "005"}, {"补充协议", "009"}, {"产权委托书", "012"}};

    void design() {
        QString code;
        for (const auto& [choice, form] : choices)
            if (choice->isChecked())
                code = form;
        require(!code.isEmpty(), "该样张未被定义，不能进行制作！");
        open_window("w_xt_yzzz", code);
    }

    std::vector<std::pair<uo_xpradiobutton*, QString>> choices;
};

REGISTER_WINDOW(w_xt_yzzdy);
