#include "platform/views/print/print.h"

#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/files/file.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/progress.h"
#include "platform/views/print/pdf_file.h"
#include "platform/views/print/printout.h"
#include "platform/views/print/spool.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

namespace {

std::vector<int> pages_in(const QString& range, int count) {
    static const QRegularExpression comma("[,，、]");
    static const QRegularExpression span(R"(^\s*([0-9]{1,6})\s*(?:[-－]\s*([0-9]{1,6})\s*)?$)");
    std::set<int> pages;
    for (const QString& part : range.trimmed().split(comma, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = span.match(part);
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
        require(first >= 1 && last >= first, "页码范围不正确！请输入页号或其范围，例如：2,5,8-10");
        for (int page = first; page <= std::min(last, count); ++page)
            pages.insert(page);
    }
    return {pages.begin(), pages.end()};
}

// A driver knows A4 lying down, but no paper called "297 x 210".
QPageLayout page_layout(const Paper& paper) {
    return {QPageSize(paper.size, QPageSize::Millimeter),
            paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter};
}

// The bar of a print, while it lays the document out and while it paints the pages. Nothing may wait for the operator
// inside a transaction: there it takes no press.
Progress printing(int pages) {
    return Progress("正在打印…", pages, nullptr,
                    sqlca.in_transaction() ? Progress::Cancel::not_offered : Progress::Cancel::offered);
}

void send(const Printout& printout, const std::vector<int>& pages, QPagedPaintDevice& device) {
    const QString failed = "打印失败，请检查打印机！";
    QPainter painter;
    require(painter.begin(&device), failed);
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    Progress progress = printing(static_cast<int>(pages.size()));
    try {
        for (bool first = true; const int page : pages) {
            require(std::exchange(first, false) || device.newPage(), failed);
            printout.paint(painter, page);
            progress.step();
        }
    } catch (const Cancelled&) {
        // The printer prints none of the pages that it has been sent.
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        throw;
    }
    require(painter.end(), failed);
}

// Once the pages have gone out.
void tell_unprinted_pictures(const Printout& printout) {
    QStringList pictures;
    for (const auto& [name, cause] : printout.unprinted_pictures())
        pictures << QString("“%1”：%2").arg(name, cause);
    if (!pictures.isEmpty() && !sqlca.in_transaction())
        warning("以下图片没有打印出来：\n" + listing(pictures), "其余内容已打印。");
}

QByteArray pdf_of(const Printout& printout, const std::vector<int>& pages, const Paper& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(sappname);
    writer.setPageLayout(page_layout(paper));
    send(printout, pages, writer);
    return with_drawn_text(buffer.data());
}

// To the file of a desk without a printer, or through the print system, which says whether the printer took it.
void send_pdf(const QPrinter& device, const QByteArray& pdf, const QString& title) {
    if (device.outputFormat() == QPrinter::PdfFormat) {
        write_atomically(device.outputFileName(), pdf);
        if (!outside.print_file && !sqlca.in_transaction())
            tell_where_saved(device.outputFileName());
    } else
        spool(device.printerName(), pdf, {.title = title, .sides = device.duplex()});
}

} // namespace

std::vector<int> pages_to_print(const PrintOptions& options, int count) {
    std::vector<int> chosen =
        pages_in(options.range.trimmed().isEmpty() ? QString("1-%1").arg(count) : options.range, count);
    if (options.sides != PrintOptions::Sides::all)
        std::erase_if(chosen, [&](int page) { return (page % 2 == 1) != (options.sides == PrintOptions::Sides::odd); });
    require(!chosen.empty(), QString("所选的页码范围内没有可打印的页（共%1页）！").arg(count));

    const int copies = std::max(1, options.copies);
    const int size = static_cast<int>(chosen.size());
    std::vector<int> pages;
    for (qint64 i = 0; i < qint64(size) * copies; ++i)
        pages.push_back(chosen[options.collate ? i % size : i / copies]);
    return pages;
}

std::shared_ptr<const Printout> lay_out_to_print(const DataStore& store) {
    Progress progress = printing(0);
    return std::make_shared<const Printout>(store, [&progress] { progress.step(); });
}

bool print(const DataStore& store, const PrintOptions& options) {
    const std::shared_ptr<const Printout> laid_out =
        options.laid_out && &options.laid_out->store() == &store ? options.laid_out : lay_out_to_print(store);
    const Printout& printout = *laid_out;
    const std::vector<int> pages = pages_to_print(options, printout.page_count());
    const Paper& paper = store.definition().paper;
    const auto printed = [&] {
        tell_unprinted_pictures(printout);
        return true;
    };
    QString file = options.file;
    // A file that the operator named, in the print dialog or for want of a printer, is told where it went: a PDF
    // file prints nothing that he would see.
    const bool named = file.isEmpty() ? !outside.print_file : options.file_named;
    if (file.isEmpty()) {
        QPrinter* device = printer();
        if (!device)
            return false;
        if (device->outputFormat() == QPrinter::NativeFormat && can_spool()) {
            spool(device->printerName(), pdf_of(printout, pages, paper),
                  {.title = sappname, .paper = page_layout(paper).pageSize(), .sides = device->duplex()});
            return printed();
        }
        if (device->outputFormat() == QPrinter::NativeFormat) {
            // Lengths count from the paper's edge, not from where this printer can begin.
            device->setFullPage(true);
            const QPageLayout layout = page_layout(paper);
            device->setPageSize(layout.pageSize());
            device->setPageOrientation(layout.orientation());
            device->setCopyCount(1);
            device->setDocName(sappname);
            send(printout, pages, *device);
            return printed();
        }
        file = device->outputFileName();
    }
    write_atomically(file, pdf_of(printout, pages, paper));
    printed();
    if (named && !sqlca.in_transaction())
        tell_where_saved(file);
    return true;
}

bool print_pdf(const QByteArray& pdf, const QString& title) {
    QPrinter* device = printer();
    if (!device)
        return false;
    send_pdf(*device, pdf, title);
    return true;
}

bool print_drawing(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw) {
    QPrinter* device = printer();
    if (!device)
        return false;
    if (device->outputFormat() == QPrinter::NativeFormat && !can_spool()) {
        device->setDocName(title);
        draw(*device);
        return true;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(sappname);
        writer.setTitle(title);
        writer.setPageLayout(device->pageLayout());
        draw(writer);
    }
    send_pdf(*device, with_drawn_text(buffer.data()), title);
    return true;
}

void save_pdf(const DataStore& store, const QString& path, const PrintOptions& options) {
    const std::shared_ptr<const Printout> printout = lay_out_to_print(store);
    write_atomically(path,
                     pdf_of(*printout, pages_to_print(options, printout->page_count()), store.definition().paper));
    tell_unprinted_pictures(*printout);
}

int page_count(const DataStore& store) {
    return Printout(store).page_count();
}

int page_of_row(const DataStore& store, int row) {
    return Printout(store).page_of_row(row);
}

QString pages_of_row(const DataStore& store, int row) {
    return pages_of_row(Printout(store), row);
}

QString pages_of_row(const Printout& printout, int row) {
    const int first = printout.page_of_row(row), last = printout.last_page_of_row(row);
    return first == last ? QString::number(first) : QString("%1-%2").arg(first).arg(last);
}
