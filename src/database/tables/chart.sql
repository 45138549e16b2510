-- Stored sales charts.
create table tb_xs_xkb (
    fds_bm varchar(20) not null,  -- property type and building, or project and a serial for a custom chart
    fds_xmbm varchar(6),          -- project
    fds_dlbm varchar(9),          -- building; empty for a custom chart
    fds_wylx varchar(6),          -- property type; empty for a custom chart
    fds_dwyf text,                -- the layout
    fds_twmc varchar(60),         -- name of a custom chart
    fds_czybm varchar(8),         -- operator who entered it
    fds_ywdbm varchar(3),         -- business site
    fdb_sfxs integer default 1,   -- shown
    fds_cfbm varchar(20) default '', -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_bm)
);
-- A custom chart's name is its own within its project, but for the twins that earlier builds stored.
create unique index xs_xkb_title_once on tb_xs_xkb (fds_xmbm, fds_twmc, fds_cfbm)
    where fds_dlbm = '' and fds_twmc <> '';
create index xs_xkb_by_project on tb_xs_xkb (fds_xmbm);
create index xs_xkb_by_building on tb_xs_xkb (fds_dlbm);

-- What a cell of the sales chart can show.
create table tb_xs_xkbxs (
    fds_zdbm varchar(20) not null,  -- field
    fds_zdmc varchar(30),           -- caption
    fds_zdlx varchar(15),           -- number, string or datetime
    fdb_xsbz flag,                  -- shown
    fdn_xspx integer,               -- position in the cell
    fds_xsyf varchar(255),          -- expression over tb_zl_fczlb that yields it
    primary key (fds_zdbm)
);
