#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// Pictures are asked for by file name, in any case, with or without folders: "add.ico", "\\bmp\\ico\\Find01.ICO", or a
// stock name such as "Preview!". A file of that name under the working directory's bmp folder wins; otherwise
// pictures.txt maps the name to an icon of the installed theme, and a name that it lacks gets a neutral icon.
// Only the empty name gives no picture.
QIcon icon(const QString& file_name);
// The same picture, as large as fits into `size`.
QPixmap picture(const QString& file_name, QSize size);

// The office's own file of that name, or "" when it has none.
QString picture_file(const QString& file_name);
// Whether the name stands for a picture: the office's own file, or an icon that pictures.txt gives it; not the neutral
// icon of a name that neither knows.
bool has_picture(const QString& file_name);

// In bytes: the most that a picture kept for a project or a unit takes, which every desk that shows it reads.
constexpr qint64 largest_picture = 16 * 1024 * 1024;
// The largest file of a picture that the program reads, as chosen or as stored: what the decoders take. Pictures that
// earlier builds kept may be larger than `largest_picture`.
qint64 largest_picture_file();

// The bytes to keep of a picture file that the operator chose, once they are known to show the whole picture: the
// picture's own, without what follows its end in the file; where they pass `largest_picture`, the picture as PNG,
// within it or refused. A file larger than the largest picture that can be decoded is refused before it is read, and
// a picture that has more pixels than can be decoded says how many more.
QByteArray read_picture(const QString& path);

// The strip across the top of a window: its title, or the office's own picture when it has one of that name.
class Banner : public QWidget {
public:
    // Without a `title` it shows that of the nearest window around it.
    explicit Banner(const QString& title = {}, const QString& file_name = {}, QWidget* parent = nullptr);

    QString title() const;
    void set_title(const QString& title);
    void set_picture(const QString& file_name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont title_font() const;

    QString title_;
    QPixmap own_picture_;
};
