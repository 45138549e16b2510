#include "controls/inputs/edits.h"
#include "framework/pictures.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sms/entry/entry.h"
#include "sms/outbox/outbox.h"

#include <QPlainTextEdit>

// Writes a text message, gathers the numbers that it goes to and queues it in the outbox, one row for each number,
// from the time set on.
class w_qf_dxlr final : public wroot_sheet, public sms::MessageEntry {
public:
    w_qf_dxlr() : wroot_sheet({.title = "短信信息录入", .module = "0311", .modal = true, .size = {980, 560}}) {
        scheduled->set_value(get_datetime());
        category_name->setReadOnly(true);
        // A message holds no tab: Tab and Shift+Tab go on to the controls beside it, as from a form's long text.
        text->setTabChangesFocus(true);
        keep_out_of_view(*this, {category_label});
        save_text->setEnabled(false);
        delete_row->setEnabled(false);
        hint_when_empty(*messages, "输入手机号码和短信内容，单击“短信添加”；或者导入、查找接收人。");

        lay_out(Split{
            {messages, 3},
            {Column{Table{{"预发时间：", scheduled},
                          {"手机号码：", number},
                          {"短信类别：", Row{Grow(category_name), choose_category}}},
                    "短信内容：", Grow(text), Row{stretch, save_text},
                    Row{Column{delete_row, clear_all, queue, stretch}, Column{add, import, residents, arrears, leave}}},
             2}});

        messages->on_click([this](DataRow row, const QString&) { delete_row->setEnabled(bool(row)); });
        messages->on_click_beside([this] { delete_row->setEnabled(false); });
        messages->on_row_changed([this] { delete_row->setEnabled(delete_row->isEnabled() && messages->current()); });
        number->setFocus();
    }

    QString message_text() const override { return text->toPlainText().trimmed(); }

    DateTime scheduled_time() const override {
        const std::optional<DateTime> moment = scheduled->value().datetime();
        require(moment.has_value(), "请输入预发时间！");
        return *moment;
    }

    int category() const override { return is_dxlbid; }
    QString category_title() const override { return is_dxlbmc; }
    DataStore& list() override { return *messages; }

private:
    void add_typed() {
        const QString typed = number->text().trimmed();
        if (const QString refusal = sms::typed_number_refusal(typed); !refusal.isEmpty())
            throw Refusal(refusal);
        require(!message_text().isEmpty(), "请输入接收受机号和发送内容！");
        sms::add_to_list(*messages, {.number = typed,
                                     .text = message_text(),
                                     .scheduled = scheduled_time(),
                                     .category = is_dxlbid,
                                     .category_name = is_dxlbmc});
    }

    void choose() {
        const QString chosen = open_window("w_dx_dxlbxz", QString()).text();
        if (chosen.isEmpty())
            return;
        const int id = chosen.toInt();
        const auto found = sqlca.row("select fdv_lbmc, fdv_dxnr from tb_dx_dxlb where fdi_dxlb = ?"_sql(id));
        require(found.has_value(), "该短信类别已被删除，请重新选择！");
        category_label->setText(chosen);
        category_name->setText((*found)["fdv_lbmc"].text());
        text->setPlainText((*found)["fdv_dxnr"].text());
        is_dxlbid = id;
        is_dxlbmc = (*found)["fdv_lbmc"].text();
        save_text->setEnabled(true);
    }

    // The text becomes the template of the chosen category.
    void keep_text() {
        const QString typed = message_text();
        require(!typed.isEmpty(), "请输入发送内容!");
        sms::check_fits_template(typed);
        int stored = 0;
        sending = false;
        transact("短信内容保存失败！", [&] {
            stored = sqlca.execute("update tb_dx_dxlb set fdv_dxnr = ? where fdi_dxlb = ?"_sql(typed, is_dxlbid));
        });
        require(stored > 0, "该短信类别已被删除，短信内容没有保存！");
    }

    void find(const QString& finder) {
        require(!message_text().isEmpty(), "请输入群发内容！");
        open_window(finder);
    }

    void remove_current() {
        if (const DataRow row = messages->current())
            messages->discard_row(row);
        delete_row->setEnabled(false);
    }

    void clear() {
        messages->reset();
        delete_row->setEnabled(false);
    }

    void queue_messages() {
        const int count = messages->row_count();
        if (count == 0 || !confirm(QString("是否发送%1条短信？").arg(count), Answer::no))
            return;
        sending = true;
        transact("短信发送失败！", [&] { messages->save(); });
        sent();
    }

    void sent() {
        sending = false;
        if (Window* console = find_window("w_dsfs"))
            console->trigger(sms::refresh_waiting);
        close_with({});
    }

    // The messages' commit went unanswered, and it was kept: they are sent, as after 短信发送.
    bool show_kept_save(const QString&) override {
        if (!sending)
            return false;
        sent();
        return true;
    }

    int is_dxlbid = 0;
    // The save under way queues the messages, not the category's text.
    bool sending = false;
    QString is_dxlbmc;

    DataWindow* messages = grid("dw_1", "d_dxlr");
    uo_xp_editmask* scheduled = named("em_1", new uo_xp_editmask("yyyy-mm-dd hh:mm:ss", Type::datetime));
    uo_xp_textbox* number = named("sle_1", new uo_xp_textbox);
    uo_xp_textbox* category_name = named("sle_2", new uo_xp_textbox);
    QLabel* category_label = named("st_5", new QLabel("none"));
    QPlainTextEdit* text = named("mle_1", new QPlainTextEdit);
    uo_cmd_pic* choose_category = named("cb_1", new uo_cmd_pic("…", [this] { choose(); }));
    uo_cmd_pic* save_text = named("pb_7", new uo_cmd_pic("保存内容", "save.gif", [this] { keep_text(); }));
    uo_cmd_pic* delete_row = named("pb_8", new uo_cmd_pic("选择删除", "delete.gif", [this] { remove_current(); }));
    uo_cmd_pic* residents = named("pb_9", new uo_cmd_pic("客户查找", "find.gif", [this] { find("w_dx_khcz2"); }));
    uo_cmd_pic* clear_all = named("pb_6", new uo_cmd_pic("全部清除", "cancel.gif", [this] { clear(); }));
    uo_cmd_pic* arrears = named("pb_3", new uo_cmd_pic("欠缴客户", "kccx.gif", [this] { find("w_dx_khcz"); }));
    uo_cmd_pic* add = named("pb_1", new uo_cmd_pic("短信添加", "new.gif", [this] { add_typed(); }));
    uo_cmd_pic* import =
        named("pb_2", new uo_cmd_pic("资料导入", "list.gif", [this] { sms::import_recipients(*this); }));
    uo_cmd_pic* queue = named("pb_5", new uo_cmd_pic("短信发送", "bdjl.gif", [this] { queue_messages(); }));
    uo_cmd_pic* leave = named("pb_4", new uo_cmd_pic("退出", "exit.gif", [this] { close(); }));
};

REGISTER_WINDOW(w_qf_dxlr);
