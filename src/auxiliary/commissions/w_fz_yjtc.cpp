#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "system/reports/report_sheet.h"

namespace {

// A commission report: what its choice is called, and its code, definition and title in the report window.
struct Choice {
    const char* text;
    const char* code;
    const char* definition;
    const char* title;
};

constexpr std::array<Choice, 5> choices{{
    {"按款项比例提成", "000058", "d_fz_yjtc_ejfy", "佣金提成表-按款项"},
    {"按房间比例提成", "000059", "d_fz_yjtc_fjh", "佣金提成表-按房间比例"},
    {"按房间金额提成", "000060", "d_fz_tjtc_je", "佣金提成表-按房间金额"},
    {"按付款方式提成", "000061", "d_tjtc_fkfs", "佣金提成表-按付款方式"},
    {"佣金提成汇总表", "000062", "d_fz_yjtchzb", "佣金提成汇总表"},
}};

} // namespace

// Shows the commission reports and opens the windows that keep the ratios they are worked out from.
class w_fz_yjtc final : public wroot_sheet {
public:
    w_fz_yjtc()
        : wroot_sheet(
              {.title = "佣金提成", .module = "0501", .picture = "07_06_1.gif", .modal = true, .size = {560, 330}}) {
        for (std::size_t i = 0; i < choices.size(); ++i)
            kind_buttons[i] = named(QString("rb_%1").arg(i + 1), new uo_xpradiobutton(choices[i].text));
        const Column kinds{kind_buttons[0], kind_buttons[1], kind_buttons[2], kind_buttons[3], kind_buttons[4]};
        auto* view = button("cb_5", "查看(&F)", [this] { view_report(); });
        auto* leave = button("cb_6", "退出(&E)", [this] { close(); });
        view->set_picture("Find02.ico");
        leave->set_picture("exit.ico");
        lay_out(
            Row{Group{"提成类型", kinds},
                Column{Group{"相关设置",
                             Column{opener("cb_7", "房间提成比例设置", "AAA.ICO", "050111", "w_fz_yjblwh"),
                                    opener("cb_8", "款项提成比例设置", "edit2.ico", "050112", "w_fz_yjfywh"),
                                    opener("cb_1", "付款方式提成设置", "clipboard01.ico", "050113", "w_fz_fktcsz")}},
                       stretch, Row{view, leave}}});
    }

private:
    QWidget* opener(const QString& name, const QString& text, const QString& picture, const QString& right,
                    const QString& window) {
        auto* opens = button(name, text, right, [window] { open_window(window); });
        opens->set_picture(picture);
        return opens;
    }

    // Without a choice the report window has nothing to show, so none is opened.
    void view_report() {
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (kind_buttons[i]->isChecked())
                return void(open_window("w_report_zhhzb", ReportEntry{.code = choices[i].code,
                                                                      .definition = choices[i].definition,
                                                                      .name = choices[i].title}));
        message("请选择提成类型！");
    }

    std::array<uo_xpradiobutton*, choices.size()> kind_buttons{};
};

REGISTER_WINDOW(w_fz_yjtc);
