#pragma once

#include "controls/inputs/edits.h"
#include "framework/sheet.h"

// Letters: word-processor documents in which "&fds_khmc" marks the place of a value. Each project has its own copy in
// 打印模板 under the working directory, which the office edits as it likes. A new letter is three things, in the folder
// of its feature; src/sales/reservations/ has the model.
//
// 1. Its standard wording, letter_<code>.txt, written as `make_document` reads it. A document in the catalogue row's
//    `fdi_bzmb` takes its place.
// 2. A definition with one argument, the record's key; the columns and computed fields of its first row are the marks.
//    One that is a printed form as well is retrieved there with null: `where key = coalesce(:as_key, key)`.
// 3. Its catalogue row, with the document's name and that definition:
//        insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fds_mbmc, fds_sjck) values ('006', '首付证明', '首付证明',
//        'd_cw_sfzm');
//        open_window("w_xs_cyrgs", LetterRequest{.form = "006", .project = project, .record = sale});

// What a letter's window is opened with.
struct LetterRequest {
    // The template's code.
    QString form;
    // The project; for the letter of intent ("001"), the subscription item.
    QString project;
    // The key of the record that gets the letter.
    QString record;
};

// Asks for the number of copies, and prints letters.
//     class w_other final : public w_xs_cyrgs { public: using w_xs_cyrgs::w_xs_cyrgs; };
class w_xs_cyrgs : public wroot_sheet {
public:
    using Parameter = LetterRequest;
    explicit w_xs_cyrgs(const LetterRequest& request, const QString& title = "打印份数");

protected:
    // The keys of the records that get a letter each, in the order printed.
    virtual QStringList records() const { return {request_.record}; }
    // What a record gets that its definition retrieves no row for: the batch is refused, or the record gets its letter
    // with every mark crossed.
    enum class Missing { refused, crossed };
    virtual Missing missing() const { return Missing::refused; }

private:
    void open() override;
    void ue_help() override;
    bool wf_importdw(const QString& entry);
    int copies() const;
    void print_letters();

    const LetterRequest request_;
    QString is_docname;
    // None when its definition is missing.
    std::optional<DataStore> data_;
    uo_xp_textbox* copies_box = named("uo_2", new uo_xp_textbox("1"));
};
