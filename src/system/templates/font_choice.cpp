#include "system/templates/font_choice.h"

#include "controls/inputs/drop_down_list.h"
#include "framework/sheet.h"

#include <QCheckBox>
#include <QFontDatabase>

namespace {

const QString usual_face = "宋体";
constexpr double smallest = 4, largest = 200;

const std::pair<const char*, const char*> inks[] = {{"黑色", ""},
                                                    {"灰色", "rgb(128, 128, 128)"},
                                                    {"红色", "rgb(255, 0, 0)"},
                                                    {"褐红色", "rgb(128, 0, 0)"},
                                                    {"绿色", "rgb(0, 128, 0)"},
                                                    {"蓝色", "rgb(0, 0, 255)"},
                                                    {"藏青色", "rgb(0, 0, 128)"},
                                                    {"紫色", "rgb(128, 0, 128)"}};

} // namespace

// The font of an object on paper. A face that this desk lacks, or a colour that is a rule, stays unless it is changed.
class w_font_choice final : public wroot_response {
public:
    using Parameter = PageObject*;

    explicit w_font_choice(PageObject* object) : wroot_response({.title = "字体", .size = {420, 0}}), object_(object) {
        lay_out(Column{Row{"字体：", Grow{face}}, Row{"大小：", Grow{size}, "颜色：", Grow{ink}},
                       Group{"字形和效果", Row{bold, italic, underline, strikeout}},
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { apply(); }),
                           button("cb_cancel", "取消(&C)", [this] { close(); })}});
    }

private:
    void open() override {
        require(object_, "请先选择要设置的字段！");
        QStringList faces = QStringList{usual_face, "黑体", "楷体", "仿宋"} + QFontDatabase::families();
        faces.removeDuplicates();
        face->addItems(faces);
        face->setCurrentText(object_->font.isEmpty() ? usual_face : object_->font);
        size->setCurrentText(QString::number(object_->size));
        for (const auto& [name, rule] : inks)
            ink->addItem(name, QString(rule));
        if (ink->findData(object_->colour) < 0 && !object_->colour.isEmpty())
            ink->addItem("原有颜色", object_->colour);
        ink->setCurrentIndex(std::max(0, ink->findData(object_->colour)));
        bold->setChecked(object_->bold);
        italic->setChecked(object_->italic);
        underline->setChecked(object_->underline);
        strikeout->setChecked(object_->strikeout);
    }

    void apply() {
        const double points = size->text().toDouble();
        require(points >= smallest && points <= largest,
                QString("字体大小必须在%1和%2之间！").arg(smallest).arg(largest));
        object_->font = face->text() == usual_face ? QString() : face->text().trimmed();
        object_->size = points;
        object_->colour = ink->currentData().toString();
        object_->bold = bold->isChecked();
        object_->italic = italic->isChecked();
        object_->underline = underline->isChecked();
        object_->strikeout = strikeout->isChecked();
        close_with(1);
    }

    PageObject* const object_;
    uo_xpddlb* face = named("face", new uo_xpddlb);
    uo_xpddlb* size = named("size", new uo_xpddlb({"8", "9", "10", "10.5", "12", "14", "16", "18", "22", "26", "36"}));
    uo_xpddlb* ink = named("colour", new uo_xpddlb({}, uo_xpddlb::pick_only));
    QCheckBox* bold = named("bold", new QCheckBox("粗体"));
    QCheckBox* italic = named("italic", new QCheckBox("斜体"));
    QCheckBox* underline = named("underline", new QCheckBox("下划线"));
    QCheckBox* strikeout = named("strikeout", new QCheckBox("删除线"));
};

REGISTER_WINDOW(w_font_choice);

bool choose_font(PageObject& object) {
    return open_window("w_font_choice", &object).flag();
}
