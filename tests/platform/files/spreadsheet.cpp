#include "platform/files/spreadsheet.h"

#include "platform/files/containers.h"

QByteArray spreadsheet_xlsx(const QByteArray& active_sheet) {
    const QByteArray head = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
    const QByteArray main = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const QByteArray links = R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    return pack_zip({
        {"[Content_Types].xml", head + "<Types/>"},
        {"xl/workbook.xml", head + "<workbook " + main + " " + links + R"(><workbookPr/>
            <bookViews><workbookView activeTab="1"/></bookViews>
            <sheets><sheet name="旧" sheetId="1" r:id="rId1"/><sheet name="房源" sheetId="2" r:id="rId2"/></sheets>
            </workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         head + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
            <Relationship Id="rId1" Target="worksheets/sheet1.xml"/>
            <Relationship Id="rId2" Target="/xl/worksheets/)" +
             active_sheet + R"("/></Relationships>)"},
        {"xl/styles.xml", head + "<styleSheet " + main + R"(>
            <numFmts count="1"><numFmt numFmtId="164" formatCode="0000"/></numFmts>
            <cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
            <cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/></cellXfs></styleSheet>)"},
        {"xl/sharedStrings.xml", head + "<sst " + main + R"( count="3" uniqueCount="3">
            <si><t>房号</t><rPh sb="0" eb="2"><t>ファン</t></rPh></si><si><r><t>ar</t></r><r><t xml:space="preserve">ea</t></r></si>
            <si><t>房号甲</t></si></sst>)"},
        {"xl/worksheets/sheet1.xml", head + "<worksheet " + main + R"(><sheetData>
            <row r="1"><c r="A1" t="inlineStr"><is><t>not this one</t></is></c></row></sheetData></worksheet>)"},
        {"xl/worksheets/sheet2.xml", head + "<worksheet " + main + R"(><sheetData>
            <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>
            <row r="2"><c r="A2" s="1"><v>101</v></c><c r="B2"><v>89.349999999999994</v></c>
                <c r="C2"><f>-3-4</f><v>-7</v></c><c r="D2"><v>13800138000</v></c></row>
            <row r="4"><c r="A4" t="s"><v>2</v></c><c r="B4"><f>B2*1.1</f><v>98.284999999999997</v></c>
                <c r="C4" s="2"><v>45352</v></c><c r="D4" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="E4"><f>E9</f></c></row>
            </sheetData></worksheet>)"},
    });
}
