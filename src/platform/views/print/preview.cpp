#include "platform/views/print/preview.h"

#include "platform/core/error.h"
#include "platform/views/presentation.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Pixels around each page.
constexpr int surround = 14;
constexpr int least_zoom = 25, most_zoom = 400;
// Millimetres about the paper where what leaves it is shown, at least.
constexpr double room_beside = 15;

// The pages with a bar that turns and zooms them.
class PreviewPresentation final : public Presentation {
public:
    explicit PreviewPresentation(DataWindow& host) : Presentation(host), pages_(new PrintPreview(host)) {
        auto* zoom = new QComboBox;
        zoom->setObjectName("zoom");
        zoom->addItem("适合页宽", 0);
        for (const int percent : {50, 75, 100, 150, 200})
            zoom->addItem(QString("%1%").arg(percent), percent);
        connect(zoom, &QComboBox::activated, this, [this, zoom] { pages_->set_zoom(zoom->currentData().toInt()); });

        auto* place = new QLabel;
        place->setObjectName("page");
        pages_->on_view_changed = [this, place] {
            place->setText(
                QString("第 %1 页，共 %2 页").arg(pages_->current_page()).arg(pages_->printout().page_count()));
        };

        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(6, 3, 6, 3);
        bar->addWidget(turner("上一页", -1));
        bar->addWidget(place);
        bar->addWidget(turner("下一页", 1));
        bar->addStretch();
        bar->addWidget(new QLabel("显示比例："));
        bar->addWidget(zoom);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(pages_);
        column->addLayout(bar);
        setFocusProxy(pages_);
    }

    void changed(Change change, int) override {
        if (change != Change::current_row)
            pages_->refresh();
    }

private:
    QToolButton* turner(const QString& text, int step) {
        auto* button = new QToolButton;
        button->setText(text);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this,
                [this, step] { pages_->show_page(pages_->current_page() + step); });
        return button;
    }

    PrintPreview* pages_;
};

} // namespace

Presentation* make_preview_presentation(DataWindow& host) {
    return new PreviewPresentation(host);
}

PrintPreview::PrintPreview(const DataStore& store, QWidget* parent) : QAbstractScrollArea(parent), store_(store) {
    // A bar that came and went would change the fitted width, and with it the need for the bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(30);
    horizontalScrollBar()->setSingleStep(30);
}

void PrintPreview::refresh() {
    if (!printout_ && !notice_)
        return;
    printout_.reset();
    viewport()->update();
    tell_off_paper();
    QMetaObject::invokeMethod(
        this, [this] { fit_scroll_bars(); }, Qt::QueuedConnection);
}

void PrintPreview::show_off_paper() {
    off_paper_ = Printout::OffPaper::laid_out;
    beside_ = QMarginsF(room_beside, room_beside, room_beside, room_beside);
    notice_ = new QLabel(this);
    notice_->setObjectName("off_paper");
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice_->setMargin(4);
    notice_->setAutoFillBackground(true);
    QPalette colours = notice_->palette();
    colours.setColor(QPalette::WindowText, Qt::darkRed);
    notice_->setPalette(colours);
    notice_->hide();
    printout_.reset();
    tell_off_paper();
}

// Above the pages, as tall as its lines.
void PrintPreview::tell_off_paper() {
    if (!notice_)
        return;
    const QString& told = printout().off_paper();
    const QRect inside = contentsRect();
    const int width = inside.width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    notice_->setText(told);
    notice_->setToolTip(told);
    // However many it names, most of the room is left to the pages.
    const int height = told.isEmpty() ? 0 : std::min(notice_->heightForWidth(width), inside.height() / 4);
    notice_->setGeometry(inside.left(), inside.top(), width, height);
    notice_->setVisible(!told.isEmpty());
    setViewportMargins(0, height, 0, 0);
}

const Printout& PrintPreview::printout() const {
    if (!printout_) {
        try {
            failure_.clear();
            printout_ = Printout(store_, {}, off_paper_);
        } catch (const Error& error) {
            failure_ = error.text();
            printout_ = Printout(blank_);
        }
        if (off_paper_ == Printout::OffPaper::laid_out && !room_held_)
            beside_ = room_wanted();
    }
    return *printout_;
}

// Enough for all that stands out of the sheet, though no more than a sheet each way.
QMarginsF PrintPreview::room_wanted() const {
    const QSizeF sheet = printout_->sheet();
    QRectF drawn({}, sheet);
    if (!printout_->off_paper().isEmpty())
        for (int page = 1; page <= printout_->page_count(); ++page)
            for (const PlacedObject& placed : printout_->objects(page))
                if (!placed.at.isNull())
                    drawn |= placed.at.normalized();
    const auto room = [](double beyond, double most) { return std::clamp(beyond, room_beside, most); };
    return {room(-drawn.left(), sheet.width()), room(-drawn.top(), sheet.height()),
            room(drawn.right() - sheet.width(), sheet.width()), room(drawn.bottom() - sheet.height(), sheet.height())};
}

void PrintPreview::hold_room(bool on) {
    room_held_ = on;
    if (on || !printout_ || off_paper_ != Printout::OffPaper::laid_out)
        return;
    if (const QMarginsF wanted = room_wanted(); wanted != beside_) {
        beside_ = wanted;
        fit_scroll_bars();
        viewport()->update();
        if (on_view_changed)
            on_view_changed();
    }
}

QSizeF PrintPreview::drawn() const {
    return printout().sheet().grownBy(beside_);
}

double PrintPreview::pixels_per_millimetre() const {
    const double real = logicalDpiX() / 25.4;
    if (zoom_ > 0)
        return real * zoom_ / 100;
    return std::clamp((viewport()->width() - 2 * surround) / std::max(1.0, drawn().width()), real * least_zoom / 100,
                      real * 1.25);
}

double PrintPreview::page_pitch() const {
    return std::ceil(printout().sheet().height() * pixels_per_millimetre()) + surround;
}

QPointF PrintPreview::corner_of(int page) const {
    const double scale = pixels_per_millimetre();
    const double spare = viewport()->width() - drawn().width() * scale;
    return {std::max<double>(surround, std::floor(spare / 2)) + beside_.left() * scale - horizontalScrollBar()->value(),
            surround + beside_.top() * scale + (page - 1) * page_pitch() - verticalScrollBar()->value()};
}

void PrintPreview::fit_scroll_bars() {
    if (!isVisible())
        return;
    const double scale = pixels_per_millimetre();
    const int width = qRound(drawn().width() * scale) + 2 * surround;
    const int height =
        qRound(printout().page_count() * page_pitch() + (beside_.top() + beside_.bottom()) * scale) + surround;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    scrollContentsBy(0, 0);
}

void PrintPreview::set_zoom(int percent) {
    const double pages_above = verticalScrollBar()->value() / page_pitch();
    zoom_ = percent > 0 ? std::clamp(percent, least_zoom, most_zoom) : 0;
    fit_scroll_bars();
    verticalScrollBar()->setValue(qRound(pages_above * page_pitch()));
}

int PrintPreview::zoom() const {
    return qRound(pixels_per_millimetre() * 25.4 / logicalDpiX() * 100);
}

int PrintPreview::current_page() const {
    const QScrollBar* bar = verticalScrollBar();
    if (bar->value() > 0 && bar->value() == bar->maximum())
        return printout().page_count();
    return spot_at({0, surround + qRound(std::min<double>(page_pitch(), viewport()->height()) / 3)}).page;
}

void PrintPreview::show_page(int page) {
    fit_scroll_bars();
    verticalScrollBar()->setValue(qRound((page - 1) * page_pitch()));
}

void PrintPreview::reveal(int page, const QRectF& millimetres) {
    fit_scroll_bars();
    const QRect wanted = pixels_of(page, millimetres).adjusted(-surround, -3 * surround, surround, 3 * surround);
    const auto scroll = [](QScrollBar* bar, int from, int to, int room) {
        bar->setValue(bar->value() + std::min(from, std::max(0, to - room)));
    };
    scroll(horizontalScrollBar(), wanted.left(), wanted.right(), viewport()->width());
    scroll(verticalScrollBar(), wanted.top(), wanted.bottom(), viewport()->height());
}

PrintPreview::Spot PrintPreview::spot_at(QPoint pixel) const {
    const int above = static_cast<int>((pixel.y() - corner_of(1).y()) / page_pitch());
    const int page = std::clamp(above + 1, 1, printout().page_count());
    return {page, (pixel - corner_of(page)) / pixels_per_millimetre()};
}

QRect PrintPreview::pixels_of(int page, const QRectF& millimetres) const {
    const double scale = pixels_per_millimetre();
    return QRectF(corner_of(page) + millimetres.topLeft() * scale, millimetres.size() * scale).toRect();
}

QSize PrintPreview::sizeHint() const {
    return {640, 400};
}

void PrintPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(208, 212, 218));
    for (int page = spot_at({0, 0}).page, last = spot_at({0, viewport()->height()}).page; page <= last; ++page) {
        const QRect sheet = pixels_of(page, {{}, printout().sheet()});
        painter.fillRect(sheet.adjusted(-1, -1, 2, 2), QColor(160, 165, 172));
        painter.fillRect(sheet, Qt::white);
        try {
            const auto on_page = [&] {
                painter.translate(corner_of(page));
                painter.scale(pixels_per_millimetre(), pixels_per_millimetre());
            };
            painter.save();
            painter.setClipRect(sheet);
            on_page();
            paint_under(painter, page);
            printout().paint(painter, page);
            painter.restore();
            // What is drawn over the pages may stand beside the paper.
            painter.save();
            on_page();
            paint_over(painter, page);
            painter.restore();
        } catch (const Error& error) {
            failure_ = error.text();
            break;
        }
    }
    if (!failure_.isEmpty()) {
        painter.end();
        QPainter(viewport()).drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, failure_);
    }
}

void PrintPreview::resizeEvent(QResizeEvent*) {
    tell_off_paper();
    fit_scroll_bars();
}

void PrintPreview::showEvent(QShowEvent*) {
    tell_off_paper();
    fit_scroll_bars();
}

void PrintPreview::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier)
        set_zoom(zoom() + (event->angleDelta().y() > 0 ? 10 : -10));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal))
        set_zoom(zoom() + 10);
    else if (control && event->key() == Qt::Key_Minus)
        set_zoom(zoom() - 10);
    else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        show_page(event->key() == Qt::Key_Home ? 1 : printout().page_count());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PrintPreview::scrollContentsBy(int, int) {
    viewport()->update();
    if (on_view_changed)
        on_view_changed();
}
