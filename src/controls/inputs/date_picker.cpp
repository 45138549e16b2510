#include "controls/inputs/date_picker.h"

#include <QCalendarWidget>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "controls/inputs/field_look.h"
#include "functions/server.h"
#include "platform/runtime/memo.h"

namespace {

const QString chinese_date = "yyyy年MM月dd日";

// The roles by which a calendar draws each CalendarColour.
constexpr std::pair<QPalette::ColorGroup, QPalette::ColorRole> calendar_roles[] = {
    {QPalette::Active, QPalette::Window},    {QPalette::Active, QPalette::Text},
    {QPalette::Active, QPalette::Highlight}, {QPalette::Active, QPalette::HighlightedText},
    {QPalette::Active, QPalette::Base},      {QPalette::Disabled, QPalette::Text}};

QDateTime wall_clock(DateTime moment) {
    return {moment.date(), moment.time()};
}

// A palette found by its colours.
struct Colours {
    QPalette palette;
    bool operator==(const Colours& other) const { return palette == other.palette; }
    // By a few colours: a desk paints its date fields in few palettes, mostly one.
    friend size_t qHash(const Colours& colours, size_t seed = 0) {
        return qHashMulti(seed, colours.palette.color(QPalette::Window).rgba(),
                          colours.palette.color(QPalette::Base).rgba(), colours.palette.color(QPalette::Text).rgba());
    }
};

// The palette kept for those colours. Fusion keeps what it has painted of a date field, the field, its button and its
// arrow, by the palette that it was painted with, and every widget made has a palette of its own, equal in colours:
// each date field of each window opened added some 20 kB of pictures that were never found again, until they filled
// Qt's cache (docs/speed.md).
QPalette kept_palette(const QPalette& palette) {
    static kept::Memo<Colours, QPalette> kept(16);
    const Colours colours{palette};
    const QPalette* known = kept.find(colours);
    QPalette found = known ? *known : kept.keep(colours, palette);
    found.setCurrentColorGroup(palette.currentColorGroup());
    return found;
}

} // namespace

QDateTimeEdit* nvo_comctl_datetime::of_create(QWidget* parent, const QRect& place) {
    if (!picker_) {
        of_sethandle(new QDateTimeEdit(parent));
        picker_->setCalendarPopup(true);
        picker_->setGeometry(place);
        picker_->show();
    }
    return picker_;
}

void nvo_comctl_datetime::of_sethandle(QDateTimeEdit* picker) {
    if (!picker || picker == picker_)
        return;
    of_destroy();
    picker_ = picker;
    range_ = {};
}

std::optional<DateTime> nvo_comctl_datetime::of_getdatetime() const {
    return picker_ ? std::optional(DateTime(picker_->date(), picker_->time())) : std::nullopt;
}

bool nvo_comctl_datetime::of_setdatetime(std::optional<DateTime> moment) {
    if (!picker_ || !moment || *moment < range_.earliest.value_or(*moment) || *moment > range_.latest.value_or(*moment))
        return false;
    picker_->setDateTime(wall_clock(*moment));
    return true;
}

bool nvo_comctl_datetime::of_setrange(const Range& range) {
    if (!picker_ || (range.earliest && range.latest && *range.latest < *range.earliest))
        return false;
    range_ = range;
    picker_->clearMinimumDateTime();
    picker_->clearMaximumDateTime();
    if (range.earliest)
        picker_->setMinimumDateTime(wall_clock(*range.earliest));
    if (range.latest)
        picker_->setMaximumDateTime(wall_clock(*range.latest));
    return true;
}

bool nvo_comctl_datetime::of_setformat(const QString& format) {
    if (picker_)
        picker_->setDisplayFormat(format);
    return !picker_.isNull();
}

bool nvo_comctl_datetime::of_setmcolor(CalendarColour part, const QColor& colour) {
    if (!calendar())
        return false;
    QPalette colours = calendar()->palette();
    colours.setColor(calendar_roles[part].first, calendar_roles[part].second, colour);
    calendar()->setPalette(colours);
    return true;
}

QColor nvo_comctl_datetime::of_getmcolor(CalendarColour part) const {
    return calendar() ? calendar()->palette().color(calendar_roles[part].first, calendar_roles[part].second) : QColor();
}

uo_comctl_datetime::uo_comctl_datetime(const QString& cdate, QWidget* parent) : QDateTimeEdit(parent), cdate(cdate) {
    setCalendarPopup(true);
    iuodatetime.of_sethandle(this);
    iuodatetime.of_setdatetime(f_getsysdate());
    refresh();
    iuodatetime.of_setformat(chinese_date);
}

void uo_comctl_datetime::refresh() {
    if (const QDate start = QDate::fromString(cdate, chinese_date); start.isValid())
        iuodatetime.of_setdatetime(start);
}

QVariant uo_comctl_datetime::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? false : QDateTimeEdit::inputMethodQuery(query);
}

void uo_comctl_datetime::paintEvent(QPaintEvent* event) {
    if (!calendarPopup() || !(displayedSections() & DateSections_Mask))
        return QDateTimeEdit::paintEvent(event);
    // A drop-down's look, as Qt paints a date field with a calendar to drop down.
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QStyleOptionComboBox look;
    look.initFrom(this);
    look.palette = kept_palette(look.palette);
    look.editable = true;
    look.frame = spin.frame;
    look.subControls = spin.subControls;
    look.activeSubControls = spin.activeSubControls;
    look.state = spin.state;
    if (isReadOnly())
        look.state &= ~QStyle::State_Enabled;
    QStylePainter(this).drawComplexControl(QStyle::CC_ComboBox, look);
}

QSize uo_comctl_datetime::sizeHint() const {
    return QDateTimeEdit::sizeHint().expandedTo({0, field_look::height(*this)}) + QSize(8, 0);
}
