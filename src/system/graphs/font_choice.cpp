#include "system/graphs/font_choice.h"

#include "controls/inputs/drop_down_list.h"
#include "framework/sheet.h"
#include "system/graphs/u_color_selection.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <numeric>

namespace {

const QString usual_face = "宋体";

constexpr std::pair<const char*, int> inks[] = {{"黑色", 0},          {"灰色", 0x808080}, {"红色", 0x0000ff},
                                                {"褐红色", 0x000080}, {"绿色", 0x008000}, {"蓝色", 0xff0000},
                                                {"藏青色", 0x800000}, {"紫色", 0x800080}};

QString rule_for(int ink) {
    const QColor colour = colour_of(ink);
    return ink == 0 ? QString() : QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Negative for a rule that is none of the listed colours.
int ink_for(const QString& rule) {
    const auto found = std::ranges::find(inks, rule, [](const auto& ink) { return rule_for(ink.second); });
    return found == std::end(inks) ? -1 : found->second;
}

} // namespace

// Chooses a font. A face that this desk lacks stays unless it is changed.
class w_font_choice final : public wroot_response {
public:
    using Parameter = nvo_commdlg*;

    explicit w_font_choice(nvo_commdlg* font) : wroot_response({.title = "字体", .size = {420, 0}}), font_(font) {
        lay_out(Column{Row{"字体：", Grow{face}}, Row{"大小：", Grow{size}, "颜色：", Grow{ink}},
                       Group{"字形和效果", Row{bold, italic, underline, strikeout}},
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { apply(); }),
                           button("cb_cancel", "取消(&C)", [this] { close(); })}});
    }

private:
    void open() override {
        require(font_, "请先选择要设置的字段！");
        QStringList faces = QStringList{usual_face, "黑体", "楷体", "仿宋"} + QFontDatabase::families();
        faces.removeDuplicates();
        face->addItems(faces);
        face->setCurrentText(font_->facename.isEmpty() ? usual_face : font_->facename);
        size->setCurrentText(QString::number(font_->height));
        for (const auto& [name, colour] : inks)
            ink->addItem(name, colour);
        if (ink->findData(font_->rgbcolors) < 0)
            ink->addItem("原有颜色", font_->rgbcolors);
        ink->setCurrentIndex(ink->findData(font_->rgbcolors));
        bold->setChecked(font_->weight >= nvo_commdlg::bold);
        italic->setChecked(font_->italic);
        underline->setChecked(font_->underline);
        strikeout->setChecked(font_->strikeout);
        for (QWidget* effect : std::initializer_list<QWidget*>{ink, underline, strikeout})
            effect->setEnabled(font_->flags & nvo_commdlg::with_effects);
    }

    void apply() {
        const double points = size->text().toDouble();
        require(points >= font_->sizemin && points <= font_->sizemax,
                QString("字体大小必须在%1和%2之间！").arg(font_->sizemin).arg(font_->sizemax));
        font_->facename = face->text().trimmed();
        font_->height = points;
        font_->rgbcolors = ink->currentData().toInt();
        font_->weight = bold->isChecked() ? nvo_commdlg::bold : nvo_commdlg::normal;
        font_->italic = italic->isChecked();
        font_->underline = underline->isChecked();
        font_->strikeout = strikeout->isChecked();
        close_with(1);
    }

    nvo_commdlg* const font_;
    uo_xpddlb* face = named("face", new uo_xpddlb);
    uo_xpddlb* size = named("size", new uo_xpddlb({"8", "9", "10", "10.5", "12", "14", "16", "18", "22", "26", "36"}));
    uo_xpddlb* ink = named("colour", new uo_xpddlb({}, uo_xpddlb::pick_only));
    QCheckBox* bold = named("bold", new QCheckBox("粗体"));
    QCheckBox* italic = named("italic", new QCheckBox("斜体"));
    QCheckBox* underline = named("underline", new QCheckBox("下划线"));
    QCheckBox* strikeout = named("strikeout", new QCheckBox("删除线"));
};

REGISTER_WINDOW(w_font_choice);

int bit_or(const std::vector<int>& values) {
    if (values.size() >= 2)
        return std::reduce(values.begin(), values.end(), 0, std::bit_or());
    warning("This function needs 2 values!", {}, "Error");
    return -1;
}

bool nvo_commdlg::fontdialog() {
    if (flags == 0)
        flags = bit_or({scalable_only, all_devices, with_effects, from_given_font});
    return open_window("w_font_choice", this).flag();
}

bool choose_font(PageObject& object) {
    nvo_commdlg font{.facename = object.font,
                     .height = object.size,
                     .weight = object.bold ? nvo_commdlg::bold : nvo_commdlg::normal,
                     .italic = object.italic,
                     .underline = object.underline,
                     .strikeout = object.strikeout,
                     .rgbcolors = ink_for(object.colour)};
    if (!font.fontdialog())
        return false;
    object.font = font.facename == usual_face ? QString() : font.facename;
    object.size = font.height;
    object.bold = font.weight >= nvo_commdlg::bold;
    object.italic = font.italic;
    object.underline = font.underline;
    object.strikeout = font.strikeout;
    if (font.rgbcolors >= 0)
        object.colour = rule_for(font.rgbcolors);
    return true;
}
