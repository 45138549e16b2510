#pragma once

#include <QRectF>
#include <QString>
#include <vector>

// A printed file as an independent reader (pdftotext) sees it. Lengths are millimetres; pages count from 1.
class Pdf {
public:
    explicit Pdf(const QString& path);

    int page_count() const { return static_cast<int>(pages_.size()); }
    QSizeF page_size(int page = 1) const { return pages_.at(page - 1).size; }
    // From top to bottom, a line for each line, with one blank between its words; of all pages for 0.
    QString text(int page = 0) const;
    // Of the first word that holds `part`; null when none does.
    QRectF place_of(const QString& part, int page = 1) const;
    // The first that holds `part`; 0 when none does.
    int page_of(const QString& part) const;

private:
    struct Word {
        QString text;
        QRectF at;
    };
    struct Page {
        QSizeF size;
        std::vector<Word> words;
    };
    std::vector<Page> pages_;
};
