#pragma once

#include <QDateTimeEdit>
#include <QPointer>
#include <optional>

#include "platform/core/datetime.h"

// Reads and sets a date-time picker. Without one, it answers nothing and false.
class nvo_comctl_datetime {
public:
    enum CalendarColour { mcsc_background, mcsc_text, mcsc_titlebk, mcsc_titletext, mcsc_monthbk, mcsc_trailingtext };

    // An open end is empty.
    struct Range {
        std::optional<DateTime> earliest;
        std::optional<DateTime> latest;
        friend bool operator==(const Range&, const Range&) = default;
    };

    // Makes a picker with a drop-down calendar, unless one is held.
    QDateTimeEdit* of_create(QWidget* parent, const QRect& place);
    // Takes `picker` over, and destroys the one held so far.
    void of_sethandle(QDateTimeEdit* picker);
    QDateTimeEdit* of_gethandle() const { return picker_; }
    void of_destroy() { delete picker_.data(); }

    std::optional<DateTime> of_getdatetime() const;
    // A picker always shows a date within its range; it refuses any other, and none.
    bool of_setdatetime(std::optional<DateTime> moment);
    Range of_getrange() const { return picker_ ? range_ : Range(); }
    bool of_setrange(const Range& range);
    // "yyyy年MM月dd日"
    bool of_setformat(const QString& format);
    bool of_setmcolor(CalendarColour part, const QColor& colour);
    QColor of_getmcolor(CalendarColour part) const;

private:
    QCalendarWidget* calendar() const { return picker_ ? picker_->calendarWidget() : nullptr; }

    QPointer<QDateTimeEdit> picker_;
    Range range_;
};

// A date field with a drop-down calendar. It starts with the server's date.
class uo_comctl_datetime : public QDateTimeEdit {
public:
    // `cdate`, written like "2012年05月06日", is shown in place of the server's date.
    explicit uo_comctl_datetime(const QString& cdate = {}, QWidget* parent = nullptr);

    // Shows `cdate` again, if it is a date.
    void refresh();

    QSize sizeHint() const override;
    // A date takes digits from the keys alone: an input method's candidates would stand over it for nothing.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    nvo_comctl_datetime iuodatetime;
    QString cdate;

protected:
    // As Qt paints it, with one palette for each look (date_picker.cpp).
    void paintEvent(QPaintEvent* event) override;
};
