#include "shell/frame/workstation_panel.h"

#include "controls/buttons/button.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"
#include "shell/frame/modules.h"
#include "shell/scenery.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int tiles_across = 5, margin = 24;
const QString workstation_editor = "0604";

// One module on the panel.
class Tile final : public QAbstractButton {
public:
    explicit Tile(const NamedModule& module) {
        setText(module.name);
        setIcon(::icon("\\bmp\\btn\\" + module.module.left(2) + '_' + module.module.mid(2) + ".jpg"));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
        setMinimumSize(170, 70);
    }

private:
    void paintEvent(QPaintEvent*) override {
        const bool lit = underMouse() || (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(lit ? look::accent : look::line);
        painter.setBrush(isDown() ? look::heading : QColor(Qt::white));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

        const QRect plate(14, (height() - 48) / 2, 48, 48);
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit ? look::heading : look::read_only);
        painter.drawRoundedRect(plate, 10, 10);
        icon().paint(&painter, plate.adjusted(8, 8, -8, -8));

        QFont letters = font();
        letters.setPixelSize(15);
        letters.setBold(lit);
        painter.setFont(letters);
        painter.setPen(lit ? look::accent : look::text);
        painter.drawText(rect().adjusted(plate.right() + 14, 0, -4, 0), Qt::AlignVCenter | Qt::TextWordWrap, text());
    }
};

QLabel* styled(QLabel* label, const QColor& colour) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

} // namespace

WorkstationPanel::WorkstationPanel()
    : greeting_(Scenery::caption({}, 24, {.white = true, .bold = true})), place_and_day_(Scenery::caption({}, 14)),
      hint_(styled(Scenery::caption({}, 15), look::faint_text.darker(125))),
      edit_(named("t_gzt",
                  new uo_c_basebutton("设置工作台", "06_04.jpg", [this] { open_from_here(workstation_editor); }))),
      tiles_(new QGridLayout) {
    auto* banner = new Scenery("background.jpg", {.from = 0.5, .height = 0.85});
    Column{greeting_, place_and_day_}.fill(banner, margin);

    auto* tiles = new QWidget;
    tiles->setLayout(tiles_);
    tiles_->setContentsMargins({});
    tiles_->setSpacing(12);
    for (int column = 0; column < tiles_across; ++column)
        tiles_->setColumnStretch(column, 1);
    hint_->setAlignment(Qt::AlignCenter);

    auto* body = new QWidget;
    Column{Row{styled(Scenery::caption("我的工作台", 17, {.bold = true}), look::accent.darker(135)), stretch, edit_},
           tiles, Grow(hint_)}
        .fill(body, margin);
    body->layout()->setSpacing(12);
    Column{banner, Grow(Scroll(body))}.fill(this);
    layout()->setSpacing(0);
}

void WorkstationPanel::open_from_here(const QString& module) {
    // Afterwards, as the panel may be filled anew meanwhile, which removes the tile that was clicked.
    post(this, [module] { open_module(module); });
}

void WorkstationPanel::wf_mk() {
    while (const std::unique_ptr<QLayoutItem> place{tiles_->takeAt(0)})
        delete place->widget();
    greeting_->setText(gs_czyxm + "，您好");
    place_and_day_->setText(gs_ywdmc + "　" + QLocale().toString(f_getsysdate(), "yyyy年M月d日 dddd"));

    int count = 0;
    for (const NamedModule& module : workstation_modules()) {
        auto* tile = named(QString("mk_%1").arg(count + 1), new Tile(module));
        when(tile, &QAbstractButton::clicked, [this, id = module.module] { open_from_here(id); });
        tiles_->addWidget(tile, count / tiles_across, count % tiles_across);
        ++count;
    }
    const bool may_edit = may_open(workstation_editor);
    edit_->setVisible(may_edit);
    hint_->setText(count > 0 ? ""
                   : may_edit ? "全部功能都在上方的菜单中；第一次使用，请按 F1 查看开始的步骤。\n"
                                "单击“设置工作台”，可以把常用的功能放到这里。"
                              : "请从上方的菜单中选择要使用的功能。");
}
