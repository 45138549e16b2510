#include "controls/inputs/radio_button.h"
#include "controls/selectors/code_list.h"
#include "finance/books/book_dialogs.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"

// The register of receipt books: issues, enables, stops, corrects and takes back the site's books.
class w_cw_pjly final : public wroot_sheet {
public:
    w_cw_pjly()
        : wroot_sheet(
              {.title = "票据领退", .module = "0401", .picture = "06_01_1.gif", .modal = true, .size = {980, 600}}) {
        add_toolbar({"NEW", "SAVE", "EXIT", "HELP"});
        const Row commands{"收据领用状况",
                           stretch,
                           book_button("cb_1", "票据启用", "help2.ICO", &w_cw_pjly::enable, "040111", "保存失败！"),
                           book_button("cb_3", "票据停用", "stop.ico", &w_cw_pjly::stop, "040112", "停用失败！"),
                           book_button("cb_4", "票据修改", "edit.ICO", &w_cw_pjly::correct, "040113", "保存失败！"),
                           book_button("cb_2", "票据退还", "del01.ICO", &w_cw_pjly::take_back, "040114", "退还失败！")};
        lay_out(Column{Row{Group{"票据类型", Column{of_receipts, of_invoices}},
                           Grow{Group{"领用方", Row{Table{{to_department, "领用部门", department},
                                                          {to_person, "领用操作员", person}},
                                                    stretch}}},
                           Group{"收据号", Column{numbering, stretch}}},
                       commands, Grow{books}});
        const QString hint = "选择票据类型和领用方，单击“新增”领用一本票据，再单击“票据启用”。";
        hint_when_empty(*books, hint, hint);
        of_receipts->rb_group = of_invoices->rb_group = 1;
        of_receipts->of_setchecked(true);
        to_department->of_setchecked(true);
        follow_holder_kind();

        department->setMinimumContentsLength(12);
        department->fill("fds_bm = ?"_sql(dictionary::department));
        person->fill("fds_czybm <> ? and fdb_czy = 1 and fdb_gzz = 0 and fdb_ztbz = 0"_sql(super_user_code));
        f_setwhere(*numbering, "fds_ywdbm = ?"_sql(gs_ywdbm));
        numbering->set_read_only(false);
        f_setwhere(*books, "fds_ywdbm = ? and fdb_scbs = 0"_sql(gs_ywdbm));
    }

private:
    // A button that acts on the book in the current row, given its code: a save, or the start of one, headed
    // `saves` where it fails.
    QWidget* book_button(const QString& name, const QString& text, const QString& picture,
                         void (w_cw_pjly::*command)(const QString&), const QString& right, const QString& saves) {
        const auto run = [this, command] {
            if (books->current())
                (this->*command)(books->get("fds_lybm").text());
        };
        auto* made = named(name, new uo_c_basebutton(text, picture, run, right));
        made->saves = saves;
        return made;
    }

    void follow_holder_kind() {
        department->setEnabled(to_department->isChecked());
        person->setEnabled(to_person->isChecked());
    }

    void ue_action_new() override {
        const bool personal = to_person->isChecked();
        const QString holder = (personal ? person : department)->is_bm();
        require(!holder.isEmpty(), "请先选择领用方！");
        const QString type = of_receipts->isChecked() ? bill_type::receipt : bill_type::invoice;
        open_dialog("w_cw_pjlymx", BookIssue{.holder = holder, .type = type, .personal = personal});
    }

    // Saves where receipt numbers come from; the books are saved as they are changed.
    void ue_action_save() override {
        require(numbering->accept_text(), {});
        transact("保存失败!", [&] { numbering->save(); });
        message("保存成功!");
    }

    void enable(const QString& book) {
        require(!books->get("fdb_qybs").flag(), "该票据号已经启用！");
        open_dialog("w_cw_pjly_qy", book);
    }

    void correct(const QString& book) { open_dialog("w_cw_pjly_xg", book); }

    void stop(const QString& book) {
        require(books->get("fdb_qybs").flag(), "该票据号未启用过！");
        if (confirm("您确实要停用该票据号么？", Answer::no))
            change(book, {{"fdb_qybs", 0}, {"fdd_qysj", QDate(1900, 1, 1)}}, "停用失败！");
    }

    void take_back(const QString& book) {
        if (confirm("您确实要退还该票据号么？", Answer::no))
            change(book, {{"fdb_scbs", 1}}, "退还失败！");
    }

    void change(const QString& book, const Fields& fields, const QString& failure) {
        transact(failure, [&] { sqlca.update("tb_cw_sjglb", fields, "fds_lybm = ?"_sql(book)); });
        books->refresh();
    }

    void open_dialog(const QString& dialog, std::any parameter) {
        if (open_window(dialog, std::move(parameter)) == "保存")
            books->refresh();
    }

    uo_xpradiobutton* to_department = named("rb_1", new uo_xpradiobutton("部门领用", [this] { follow_holder_kind(); }));
    uo_xpradiobutton* to_person = named("rb_2", new uo_xpradiobutton("个人领用", [this] { follow_holder_kind(); }));
    uo_xpradiobutton* of_receipts = named("rb_3", new uo_xpradiobutton("收据"));
    uo_xpradiobutton* of_invoices = named("rb_4", new uo_xpradiobutton("发票"));
    uo_xmxz* department = named("dw_3", new uo_xmxz("ddw_sjzd"));
    uo_xmxz* person = named("dw_4", new uo_xmxz("ddw_czy"));
    DataWindow* numbering = grid("dw_1", "d_cw_pjly_cs");
    DataWindow* books = grid("dw_2", "d_cw_pjglb");
};

REGISTER_WINDOW(w_cw_pjly);
