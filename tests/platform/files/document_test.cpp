#include "platform/core/error.h"
#include "platform/files/containers.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "support/main/environment.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

std::string filled(const QByteArray& document, const Marks& marks) {
    return document_text(fill_document(document, marks)).toStdString();
}

QByteArray word_xml(const QByteArray& root, const QByteArray& contents) {
    return "<w:" + root + R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)" + contents +
           "</w:" + root + ">";
}

// A zip archive of stored entries, made here so that it can hold what our writer never makes.
QByteArray stored_zip(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    const auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = ~0u;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
        return ~crc;
    };
    QByteArray file, directory;
    QDataStream out(&file, QIODevice::WriteOnly), index(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    index.setByteOrder(QDataStream::LittleEndian);
    for (const auto& [name, contents] : entries) {
        const quint32 offset = file.size(), crc = crc32(contents), size = contents.size();
        const quint16 length = name.size();
        out << quint32(0x04034B50) << quint16(20) << quint16(0) << quint16(0) << quint32(0) << crc << size << size
            << length << quint16(0);
        out.writeRawData(name.data(), length);
        out.writeRawData(contents.data(), size);
        index << quint32(0x02014B50) << quint16(20) << quint16(20) << quint16(0) << quint16(0) << quint32(0) << crc
              << size << size << length << quint16(0) << quint16(0) << quint16(0) << quint16(0) << quint32(0) << offset;
        index.writeRawData(name.data(), length);
    }
    const quint32 start = file.size();
    out.writeRawData(directory.data(), directory.size());
    out << quint32(0x06054B50) << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
        << quint32(directory.size()) << start << quint16(0);
    return file;
}

// A search path whose only office suite is `script`.
class OfficeSuite {
public:
    explicit OfficeSuite(const QByteArray& script) {
        write_atomically(folder_.filePath("soffice"), "#!/bin/sh\n" + script);
        QFile::setPermissions(folder_.filePath("soffice"), QFile::ReadOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir folder_;
    EnvironmentSetting path_{"PATH", folder_.path().toLocal8Bit()};
};

} // namespace

TEST(Document, MarksAreWholeWordsInAnyCase) {
    const QByteArray letter =
        make_document("# &xm认购书\n&XM &xm_2 &xmmc &xm&je元\n| 金额 | &je |\n| 备注 |\n> 100%1 <&>");
    EXPECT_EQ(filled(letter, {{"xm", "阳光"}, {"JE", "5"}, {"xm_2", ""}}),
              "阳光认购书\n阳光  &xmmc 阳光5元\n金额\t5\n备注\n100%1 <&>\n");
}

TEST(Document, AValueIsOnlyEverText) {
    EXPECT_EQ(filled(make_document("&a|&b"), {{"a", "</w:t>&b &amp;\x01"}, {"b", " 一\r\n二\t三"}}),
              "</w:t>&b &amp;| 一\n二\t三\n");
}

TEST(Document, FindsMarksThatAWordProcessorHasSplitAndKeepsAllElse) {
    const QByteArray picture("\x89PNG\0\xFF", 6);
    const QByteArray edited = pack_zip({
        {"word/document.xml",
         word_xml("document",
                  R"(<w:body><w:p><w:r><w:rPr><w:u w:val="single"/></w:rPr><w:t>甲&amp;</w:t></w:r>)"
                  R"(<w:proofErr/><w:r><w:t>fds_</w:t></w:r><w:r><w:t/></w:r><w:r><w:t>khmc乙&amp;fds</w:t></w:r>)"
                  R"(<w:r><w:t>_khmc</w:t></w:r></w:p>)"
                  R"(<w:p><w:r><w:t>&amp;fds_</w:t></w:r></w:p><w:p><w:r><w:t>khmc</w:t></w:r></w:p></w:body>)")},
        {"word/header1.xml", word_xml("hdr", "<w:p><w:r><w:t>眉&amp;fds_khmc</w:t></w:r></w:p>")},
        {"word/footer2.xml", word_xml("ftr", "<w:p><w:r><w:t>脚&amp;fds_khmc</w:t></w:r></w:p>")},
        {"word/media/logo.png", picture},
    });
    const QByteArray copy = fill_document(edited, {{"fds_khmc", "张三"}});
    EXPECT_EQ(document_text(copy).toStdString(), "甲张三乙张三\n&fds_\nkhmc\n脚张三\n眉张三\n");
    const Archive files = unpack_zip(copy).value();
    EXPECT_EQ(files.at("word/media/logo.png"), picture);
    EXPECT_THAT(files.at("word/document.xml").toStdString(),
                testing::HasSubstr(R"(<w:u w:val="single"/></w:rPr><w:t xml:space="preserve">甲张三</w:t>)"));
}

TEST(Document, ShortValuesAreCentredInTheirMarks) {
    EXPECT_EQ(mark_text("fds_fjh", "一二三"), " 一二三 ");
    EXPECT_EQ(mark_text("fds_fjh", "一二三四五"), "一二三四五");
    EXPECT_EQ(mark_text("fds_fjh", null), "   ×   ");
    EXPECT_EQ(mark_text("rq", DateTime(QDate(2024, 3, 1), QTime(9, 0))), "2024-03-01");
}

TEST(Document, DamagedAndForeignFilesAreRefused) {
    const QByteArray sound = make_document("&a");
    for (const QByteArray& bad : {QByteArray(), sound.left(sound.size() / 2), pack_zip({{"xl/workbook.xml", "<a/>"}}),
                                  pack_zip({{"word/document.xml", word_xml("document", "<w:p>")}})})
        EXPECT_THROW(fill_document(bad, {}), Refusal);

    const QByteArray body = word_xml("document", "<w:body><w:p><w:r><w:t>&amp;a</w:t></w:r></w:p></w:body>");
    // Only the beginning of a file is looked at for declarations: a large picture or a long file of styles is no
    // cause for refusal.
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(100'000, '\0');
    const QByteArray styles = "<w:styles>" + QByteArray(100'000, ' ') + "</w:styles>";
    ASSERT_EQ(
        filled(stored_zip({{"word/document.xml", body}, {"word/media/a.png", picture}, {"word/styles.xml", styles}}),
               {{"a", "甲"}}),
        "甲\n");
    // A file without a name, a name that is a file's and a folder's, and one name for two files: no archive that
    // the document is filled into could hold them again. Names that lead out of the archive's folder, and a file
    // whose declarations expand an entity or fetch another file, which each letter would carry along.
    const QByteArray laughs = R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY l "lol"><!ENTITY m "&l;&l;&l;&l;">]>)"
                              "<a>&m;</a>";
    const QByteArray fetched = R"(<!DOCTYPE a [<!ENTITY f SYSTEM "file:///etc/passwd">]><a>&f;</a>)";
    const std::vector<std::pair<QByteArray, QByteArray>> others{
        {"", "x"},
        {"word", "x"},
        {"word/document.xml", "x"},
        {"../evil.xml", "<a/>"},
        {"word/../../evil.xml", "<a/>"},
        {"word/./styles.xml", "<a/>"},
        {"word/styles.xml", laughs},
        {"[Content_Types].xml", fetched},
        {"word/settings.xml", "<!--" + QByteArray(70'000, ' ') + "-->" + laughs.mid(laughs.indexOf("<!DOCTYPE"))},
    };
    std::vector<QByteArray> damaged{stored_zip({{"word/document.xml", laughs.left(laughs.indexOf("<a>")) + body}})};
    for (const auto& other : others)
        damaged.push_back(stored_zip({{"word/document.xml", body}, other}));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string what =
            i == 0 ? "declarations in the body" : "a file called " + others[i - 1].first.toStdString();
        for (const auto open : {+[](const QByteArray& document) { document_text(document); },
                                +[](const QByteArray& document) { fill_document(document, {}); }}) {
            try {
                open(damaged[i]);
                ADD_FAILURE() << "accepted with " << what;
            } catch (const Refusal& refused) {
                EXPECT_THAT(refused.what(), testing::HasSubstr("不是 Word 文档")) << what;
            }
        }
    }
}

// A letter is some pages, and every letter of a batch is filled from its template again: one that holds more, in few
// bytes or many, is refused with its cause before it takes much.
TEST(Document, ATemplateOfMoreThanALettersWordsIsRefused) {
    const auto run = [](const QString& text) { return "<w:r><w:t>" + text.toUtf8() + "</w:t></w:r>"; };
    const auto paragraph = [](const QByteArray& runs) { return "<w:p>" + runs + "</w:p>"; };
    const auto body = [](const QByteArray& paragraphs) {
        return word_xml("document", "<w:body>" + paragraphs + "</w:body>");
    };
    const QByteArray most = paragraph(run(QString(999'999, u'字')));
    ASSERT_EQ(document_text(pack_zip({{"word/document.xml", body(most)}})).size(), 1'000'000);
    const QByteArray deep = QByteArray("<w:r>").repeated(200) + run("&amp;a") + QByteArray("</w:r>").repeated(200);
    ASSERT_EQ(filled(pack_zip({{"word/document.xml", body(paragraph(deep))}}), {{"a", "甲"}}), "甲\n");
    struct Case {
        const char* what;
        Archive files;
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"a run of more text", {{"word/document.xml", body(paragraph(run(QString(1'000'001, u'字'))))}}, "文档太大"},
        {"more paragraphs", {{"word/document.xml", body(most + paragraph(""))}}, "文档太大"},
        {"more runs", {{"word/document.xml", body(paragraph(run("甲").repeated(100'001)))}}, "文档太大"},
        {"more text in its headers and body together",
         {{"word/document.xml", body(paragraph(run(QString(600'000, u'字'))))},
          {"word/header1.xml", word_xml("hdr", paragraph(run(QString(600'000, u'眉'))))}},
         "文档太大"},
        {"more markup around its words",
         {{"word/document.xml", body(paragraph(QByteArray(5'000'000, ' ')))}},
         "文档太大"},
        {"runs nested in one another",
         {{"word/document.xml", body(paragraph(QByteArray("<w:r>").repeated(200'000) + run("&amp;a") +
                                               QByteArray("</w:r>").repeated(200'000)))}},
         "文档嵌套太深"},
        {"a file that unpacks to more than a document may",
         {{"word/document.xml", body(paragraph(run("&a")))},
          {"word/media/image1.png", QByteArray(largest_document + 1, '\0')}},
         "解压后太大"},
    };
    for (const Case& one : cases) {
        const QByteArray document = pack_zip(one.files);
        EXPECT_LT(document.size(), 2'500'000) << one.what;
        for (const auto open : {+[](const QByteArray& template_) { document_text(template_); },
                                +[](const QByteArray& template_) {
                                    fill_document(template_, {{"a", "甲"}});
                                }}) {
            try {
                open(document);
                ADD_FAILURE() << "accepted " << one.what;
            } catch (const Refusal& refused) {
                EXPECT_THAT(refused.what(), testing::HasSubstr(one.refusal)) << one.what;
            }
        }
    }
}

TEST(Document, TheOfficeSuiteMakesThePdfToPrint) {
    const QString path = write_temporary("-a b;$(c).docx", make_document("信"));
    const OfficeSuite suite(R"sh(while [ $# -gt 1 ]; do [ "$1" = --outdir ] && out="$2"; shift; done
name="${1##*/}"; printf '%%PDF-1.4 %s' "$name" >"$out/${name%.docx}.pdf")sh");
    EXPECT_EQ(document_as_pdf(path), "%PDF-1.4 -a b;$(c).docx");
}

// The suite without a user interface says nothing when it makes no file.
TEST(Document, AConversionThatMakesNoFileIsNotAMissingOfficeSuite) {
    const QString path = write_temporary("letter.docx", make_document("信"));
    for (const QByteArray script : {"exit 0", "exit 1"}) {
        const OfficeSuite suite(script);
        EXPECT_THROW(document_as_pdf(path), Refusal) << script.toStdString();
    }
    const EnvironmentSetting none("PATH", "/nowhere");
    EXPECT_EQ(document_as_pdf(path), "");
}
