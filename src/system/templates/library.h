#pragma once

#include "platform/datawindow/definition.h"

// The layouts of printed forms as this office has adjusted them: entries of hopl_td.pbl in the working directory.
// An entry that nobody has adjusted, or only given another paper, follows the built-in layout from release to release.
// A library file that is damaged is a Refusal, and is never written over. One that an earlier build let grow too large
// to be read is passed over, its forms showing as built in, until a save starts it again.

QString library_path();
// The entries that the library file at `path` has adjusted, by name, however large it is: what a desk names of a
// library too large to be read.
QStringList adjusted_in(const QString& path);
// Makes the file, from the built-in page layouts, unless it is there.
void seed_library();

// The library's entry of that name, or else the built-in page layout. An entry reads what its built-in layout reads
// now, as this release narrows it: an adjustment keeps its looks, and the fields that it computed, across releases.
// A Refusal when the library holds an entry that no built-in layout stands behind, or one whose fields cannot be
// computed, as damaged.
std::optional<Definition> find_layout(const QString& entry);
// The same; a Refusal when there is neither.
Definition layout_of(const QString& entry);
// What fills a letter: the same, or else one of the program's definitions that reads a record by its key alone and
// writes nothing. A Refusal for any other.
Definition letter_data_of(const QString& entry);
// Replaces the entry `layout.name`, all or nothing. Throws Refusal, also when the entry or the library would be too
// large to be read, or the entry's fields cannot be computed.
void save_layout(const Definition& layout);
// Replaces all of these entries in one write, or none of them. Throws Refusal.
void save_layouts(const std::vector<Definition>& layouts);
// The same, for a designer: a failure to write is told with the advice to see whether the file is read-only.
void save_designed(const std::vector<Definition>& layouts);
// What goes onto pre-printed paper from a design, as the entry `entry`: the design, less what the paper has already.
Definition print_copy_of(const Definition& design, const QString& entry);
// The entry of that copy where the catalogue names none.
QString print_copy_name(const QString& design);
// The built-in page layout whose reading an entry of that name takes: its own, or its design's for such a copy. Empty
// when there is none, and the entry is not the program's.
QString built_in_layout_of(const QString& entry);
// An entry of any library file, as the file has it. Whatever comes from the file is untrusted.
std::optional<Definition> library_entry(const QString& path, const QString& entry);
// The same, as this office reads it once imported: what the entry reads is what its built-in layout reads now, so that
// nothing that the file says is run. A Refusal when no built-in layout stands behind it.
std::optional<Definition> imported_entry(const QString& path, const QString& entry);

// A row of the catalogue of printed forms.
struct FormTemplate {
    QString code, name;
    // The whole form, and only what goes into the blanks of pre-printed paper.
    QString whole_entry, overprint_entry;
    bool on_preprinted_paper = false;

    // What is printed, and therefore what the designer and the page set-up change.
    QString printed_entry() const { return on_preprinted_paper ? overprint_entry : whole_entry; }
    // Each on the paper and in the orientation that the catalogue names. Throws Refusal when the entry is missing.
    Definition shown_layout() const { return on_its_paper(layout_of(whole_entry)); }
    Definition printed_layout() const { return on_its_paper(layout_of(printed_entry())); }
    Definition on_its_paper(Definition layout) const;
    // The entry that the sample-sheet designer stores its copy for pre-printed paper in.
    QString copy_entry() const { return overprint_entry.isEmpty() ? print_copy_name(whole_entry) : overprint_entry; }
    // Whether that copy has been adjusted since it was made from the design, so that the next copy made would lose
    // where its fields were put.
    bool copy_adjusted_apart() const;
};

std::optional<FormTemplate> find_template(const QString& code);
// The same; a Refusal when the catalogue lacks it.
FormTemplate form_template(const QString& code);

// The entry of the first page of a template's current sheet, for "显示" or for "打印"; empty when there is none.
QString f_getdatawindow(const QString& code, const QString& purpose);
