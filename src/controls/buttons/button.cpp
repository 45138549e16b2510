#include "controls/buttons/button.h"

#include "functions/rights.h"
#include "functions/transact.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/pictures.h"

namespace {

QString usual_picture(const QString& text) {
    static const QHash<QString, QString> pictures{
        {"确定", "ok.ico"},      {"确认", "ok.ico"},        {"取消", "cancel.ico"}, {"退出", "exit.ico"},
        {"关闭", "exit.ico"},    {"返回", "exit.ico"},      {"查找", "find.ico"},   {"查询", "find.ico"},
        {"新增", "add.ico"},     {"增加", "add.ico"},       {"添加", "add.ico"},    {"修改", "edit.ico"},
        {"删除", "del.ico"},     {"保存", "save.ico"},      {"打印", "print.ico"},  {"预览", "preview!"},
        {"导入", "import.ico"},  {"导出", "export.ico"},    {"刷新", "retrieve!"},  {"报表", "report.ico"},
        {"帮助", "help.ico"},    {"筛选", "query!"},        {"字段", "list.gif"},   {"复制", "copy!"},
        {"图形", "graph11.ico"}, {"全选", "selectscript!"}, {"撤销", "undo.ico"},   {"字体", "font!"},
        {"颜色", "colour!"},     {"模板", "form!"},         {"文本", "notel.ico"}};
    return pictures.value(text.section('(', 0, 0).remove(' '));
}

} // namespace

uo_c_basebutton::uo_c_basebutton(const QString& text, Action action, const QString& mk_id)
    : uo_c_basebutton(text, usual_picture(text), std::move(action), mk_id) {}

uo_c_basebutton::uo_c_basebutton(const QString& text, const QString& picture, Action action, const QString& mk_id)
    : StyledButton(text), on_click(std::move(action)), mk_id(mk_id) {
    // One file serves many captions, so its stand-in may not suit this one; the office's own file always does.
    const QString usual = usual_picture(text);
    set_picture(usual.isEmpty() || picture.isEmpty() || !picture_file(picture).isEmpty() ? picture : usual);
    connect(this, &QPushButton::clicked, this, [this] {
        const QPointer<QWidget> origin = take_key_origin();
        const int boxes = boxes_shown();
        const QPointer alive(this);
        guarded([this] { run(); });
        // What it told in a box sends the operator back to the field that he pressed its key in, unless it put the
        // cursor on a field of its own.
        if (alive && origin && boxes != boxes_shown() && window()->focusWidget() == this && origin->isVisible() &&
            origin->isEnabled() && origin->focusPolicy() & Qt::TabFocus)
            origin->setFocus(Qt::OtherFocusReason);
    });
}

void uo_c_basebutton::run() {
    const auto click = [this] {
        if (const QString right = right_code(); ib_czyqx && !right.isEmpty())
            ib_czyqx = has_right(right);
        if (!ib_czyqx)
            message(no_right_text);
        if (ib_czyqx || acts_when_refused)
            if (const Action action = on_click) // a copy, as the action may destroy this button
                action();
    };
    if (saves.isEmpty())
        return click();
    const QString failure = saves;
    as_a_save(failure, click);
}
