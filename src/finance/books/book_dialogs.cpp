#include "finance/books/book_dialogs.h"

#include "finance/books/receipt_book.h"
#include "framework/sheet.h"

#include <QLabel>

namespace {

// One book on a form. It says so once 确定 has stored it, stays open, and answers "保存" once anything was stored.
class BookDialog : public wroot_sheet {
protected:
    BookDialog(const QString& title, const QString& picture, const QString& definition)
        : wroot_sheet({.title = title, .module = "0401", .picture = picture, .modal = true, .size = {520, 0}}),
          form(grid("dw_1", definition)) {
        form->set_read_only(false);
    }

    LayoutItem buttons() {
        uo_c_basebutton* ok = button("cb_3", "确定(&O)", [this] { confirm_book(); });
        ok->saves = "保存失败！";
        return Row{stretch, ok, button("cb_4", "退出(&E)", [this] { close(); })};
    }

    void show_book(const QString& code) {
        require(f_setwhere(*form, "fds_lybm = ?"_sql(code)) > 0, "该票据不存在，请检查！");
    }

    QString text(const QString& column) const { return form->get(column).text(); }

    void pad_numbers(const QStringList& columns) {
        for (const QString& column : columns)
            form->set(column, book_number(text(column)));
    }

    virtual void store() = 0;
    // The book that the save wrote, or "" where none is stored.
    virtual QString stored_book() const = 0;
    // Shows it as it is stored.
    virtual void show_stored(const QString& code) { show_book(code); }

    // Its commit went unanswered, and it was kept: shown as after its save.
    bool show_kept_save(const QString&) override {
        const QString code = stored_book();
        if (code.isEmpty())
            return false;
        show_stored(code);
        set_result("保存");
        return true;
    }

    DataWindow* const form;
    // What the operator is told after `store`.
    QString success = "保存成功！";

private:
    void confirm_book() {
        require(form->accept_text(), {});
        store();
        set_result("保存");
        message(success);
    }
};

} // namespace

// Issues a book.
class w_cw_pjlymx final : public BookDialog {
public:
    using Parameter = BookIssue;
    explicit w_cw_pjlymx(const BookIssue& issue) : BookDialog("票据领用", "06_01_2.gif", "d_cw_pjlrmx") {
        lay_out(Column{form, buttons()});
        const QString code = wf_getlybm();
        form->add_row({{"fds_lybm", code},
                       {"fds_lybh", code},
                       {"fds_lyr", issue.holder},
                       {"fds_pjlx", issue.type},
                       {"fdb_lylx", Decimal(issue.personal ? 1 : 0)},
                       {"fds_czybm", gs_czybm},
                       {"fds_ywdbm", gs_ywdbm},
                       {"fdd_lryr", get_datetime()}});
    }

private:
    void open() override {
        require(!text("fds_lyr").isEmpty(), "请先选择领用方！");
        form->focus_on("fds_kshm");
    }

    void store() override {
        check_book_numbers(text("fds_kshm"), text("fds_jshm"));
        const DataRow book = form->current();
        transact("保存失败！", [&] {
            pad_numbers({"fds_kshm", "fds_jshm"});
            if (book.is_new())
                take_free_code(book);
            if (book.is_new() || is_unused(book))
                book.set("fds_dqph", book["fds_kshm"]);
            form->save();
        });
    }

    // The form still holds the numbers typed.
    QString stored_book() const override {
        return sqlca
            .value(R"(
                select fds_lybm from tb_cw_sjglb
                where fds_lyr = ? and fds_pjlx = ? and fds_kshm = ? and fds_jshm = ? and fdb_scbs = 0
            )"_sql(text("fds_lyr"), text("fds_pjlx"), book_number(text("fds_kshm")), book_number(text("fds_jshm"))))
            .text();
    }

    // Another desk may have issued a book since the code was proposed.
    static void take_free_code(DataRow book) {
        const QString code = wf_getlybm();
        if (book["fds_lybh"] == book["fds_lybm"])
            book.set("fds_lybh", code);
        book.set("fds_lybm", code);
    }

    static bool is_unused(DataRow book) {
        return next_number_of(book["fds_lybm"].text()) == receipt_number(book.original("fds_kshm").text());
    }
};

// Puts the book of that code into use, in place of its holder's former one.
class w_cw_pjly_qy final : public BookDialog {
public:
    using Parameter = QString;
    explicit w_cw_pjly_qy(const QString& code) : BookDialog("票据领用", "06_01_3.gif", "d_cw_pjly_qy"), code_(code) {
        lay_out(Column{form, enabled_range, "注意：新的票据号启用后，原已启用的票据号将自动停用！", buttons()});
        success = "启用成功！";
    }

private:
    void open() override {
        show_enabled();
        form->set("fdd_qysj", get_datetime());
        form->focus_on("fdd_qysj");
    }

    void store() override {
        require_filled(*form, "fdd_qysj", "请输入启用时间！");
        enable_book(code_, *form->get("fdd_qysj").datetime());
        show_enabled();
    }

    QString stored_book() const override { return code_; }
    void show_stored(const QString&) override { show_enabled(); }

    // The book as it is stored, and the numbers its holder's books of its type in use now span.
    void show_enabled() {
        show_book(code_);
        const Value range = sqlca.value(R"(
            select trim(min(fds_kshm)) || '-' || trim(max(fds_jshm)) from tb_cw_sjglb
            where fds_lyr = ? and fds_pjlx = ? and fdb_qybs = 1 and fdb_scbs = 0
        )"_sql(text("fds_lyr"), text("fds_pjlx")));
        enabled_range->setText("已启用票据号：" + range.or_else("无").text());
    }

    const QString code_;
    QLabel* enabled_range = named("st_sjh", new QLabel(this));
};

// Corrects the first, last and current number of the book of that code.
class w_cw_pjly_xg final : public BookDialog {
public:
    using Parameter = QString;
    explicit w_cw_pjly_xg(const QString& code) : BookDialog("票据修改", "06_01_4.gif", "d_cw_pjly_xg"), code_(code) {
        lay_out(Column{form, buttons()});
    }

private:
    void open() override {
        show_book(code_);
        form->focus_on("fds_kshm");
    }

    void store() override {
        wf_save_check();
        transact("保存失败！", [&] {
            pad_numbers({"fds_kshm", "fds_jshm", "fds_dqph"});
            form->save();
        });
    }

    QString stored_book() const override { return code_; }

    void wf_save_check() {
        // If a cashier has drawn on the book meanwhile, the clerk sees where it stands before he decides.
        const DataRow book = form->current();
        if (next_number_of(code_) != receipt_number(book.original("fds_dqph").text())) {
            const Fields typed{{"fds_kshm", book["fds_kshm"]}, {"fds_jshm", book["fds_jshm"]}};
            form->reread(book);
            book.set(typed);
            throw Refusal("当前票号已经变动，请核对后再保存！");
        }
        check_book_numbers(text("fds_kshm"), text("fds_jshm"), text("fds_dqph"));
    }

    const QString code_;
};

REGISTER_WINDOW(w_cw_pjlymx);
REGISTER_WINDOW(w_cw_pjly_qy);
REGISTER_WINDOW(w_cw_pjly_xg);
