-- Questionnaires.
create table tb_kh_wjzjb (
    fds_ztbm varchar(13) not null,  -- site, date and two digits
    fds_ztmc varchar(30),           -- title
    fds_xmbm varchar(6),            -- project
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fds_cfbm varchar(13) default '',-- its own key where an earlier build stored its name twice, else empty
    primary key (fds_ztbm)
);
-- A live questionnaire's title is its own within its project, but for the twins that earlier builds stored.
create unique index kh_wjzjb_title_once on tb_kh_wjzjb (fds_xmbm, fds_ztmc, fds_cfbm)
    where fdb_scbs = 0 and fds_ztmc <> '';
create index kh_wjzjb_by_project on tb_kh_wjzjb (fds_xmbm);

-- Questions.
create table tb_kh_wjnrb (
    fds_wtbm varchar(16) not null,  -- questionnaire and three digits
    fds_ztbm varchar(13),           -- questionnaire
    fds_wtmc varchar(50),           -- text
    fds_dalx varchar(1),            -- 0 free text, 1 single choice, 2 multiple choice
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fdn_px integer,                 -- position
    primary key (fds_wtbm)
);
create index kh_wjnrb_by_questionnaire on tb_kh_wjnrb (fds_ztbm);

-- The answers offered to a question.
create table tb_kh_wjdab (
    fds_dabm varchar(18) not null,  -- question and two digits
    fds_wtbm varchar(16),           -- question
    fds_ztbm varchar(13),           -- questionnaire
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fds_danr varchar(50),           -- text
    fdn_dapx integer,               -- position
    primary key (fds_dabm)
);
create index kh_wjdab_by_question on tb_kh_wjdab (fds_wtbm);
create index kh_wjdab_by_questionnaire on tb_kh_wjdab (fds_ztbm);

-- The answers that customers gave.
create table tb_kh_khwjb (
    fds_bm varchar(26) not null,    -- customer followed by answer
    fds_khbm varchar(8),            -- customer
    fds_ztbm varchar(13),           -- questionnaire
    fds_wtbm varchar(16),           -- question
    fds_dabm varchar(18),           -- answer
    fds_danr varchar(255),          -- text
    fdd_srsj datetime default now,  -- time of entry
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fdd_wjrq datetime,              -- day of answering
    primary key (fds_bm)
);
create index kh_khwjb_by_customer on tb_kh_khwjb (fds_khbm, fds_ztbm);
create index kh_khwjb_by_questionnaire on tb_kh_khwjb (fds_ztbm);
create index kh_khwjb_by_answer on tb_kh_khwjb (fds_dabm);
