-- Settings of the export to the accounting package.
create table tb_cw_skjksz (
    fds_ywdbm varchar(3) not null,  -- business site
    fds_zth varchar(30),            -- account set
    fds_gsbh varchar(10),           -- voucher type
    fds_gsm varchar(50),            -- company
    fdn_kjn integer,                -- accounting year
    fdn_kjqj integer,               -- accounting period
    primary key (fds_ywdbm)
);

-- The accounts that each fee item and settlement method is booked to.
create table tb_cw_entrykm (
    fds_ejfybm varchar(9) not null,  -- fee item
    fds_jsfs varchar(6) not null,    -- settlement method
    fds_fymc varchar(40),            -- the fee's name in the package
    fds_kmbm varchar(30),            -- account
    fds_kmmc varchar(40),            -- name of the account
    fds_dfkm varchar(30),            -- contra account
    fds_dfmc varchar(40),            -- name of the contra account
    fds_lx varchar(4),               -- package
    primary key (fds_ejfybm, fds_jsfs)
);

-- Receipts that have been exported.
create table tb_cw_jkdcb (
    fds_sklsh varchar(30) not null,  -- receipt
    fdd_dcrq datetime,               -- time of the first export
    fds_dcbh varchar(20),            -- number of the export
    primary key (fds_sklsh)
);

-- The voucher entries of the last export, in the columns of the exported workbook.
create table tb_cw_jdpz (
    fdate varchar(10),           -- date
    fyear integer,               -- accounting year
    fperiod integer,             -- accounting period
    fgroupid varchar(10),        -- voucher type
    fnumber integer,             -- voucher number
    faccountnum varchar(30),     -- account
    faccountname varchar(40),    -- name of the account
    fcurrencynum varchar(3),     -- currency
    fcurrencyname varchar(8),    -- name of the currency
    famountfor decimal(18,2),    -- amount
    fdebit decimal(18,2),        -- debit
    fcredit decimal(18,2),       -- credit
    fpreparerid varchar(20),     -- prepared by
    fcheckerid varchar(10),      -- checked by
    fapproveid varchar(10),      -- approved by
    fcashierid varchar(10),      -- cashier
    fhandler varchar(10),        -- handled by
    fsettletypeid varchar(10),   -- settlement method
    fsettleno varchar(10),       -- settlement number
    fexplanation varchar(40),    -- summary
    fquantity varchar(10),       -- quantity
    fmeasureunitid varchar(10),  -- unit of measure
    funitprice varchar(10),      -- unit price
    freference varchar(10),      -- reference
    ftransdate varchar(10),      -- date of the transaction
    ftransno varchar(10),        -- number of the transaction
    fattachments integer,        -- attachments
    fserialnum integer,          -- serial of the voucher
    fobjectname varchar(10),     -- originating module
    fparameter varchar(10),      -- its parameter
    fexchangerate varchar(10),   -- exchange rate
    fentryid integer,            -- 0 debit entry, 1 credit entry
    fitem varchar(100),          -- customer item
    fposted integer,             -- posted
    finternalind varchar(10),    -- internal mark
    fcashflow varchar(10),       -- cash flow
    fdn_xh serial,               -- order of writing; not exported
    primary key (fdn_xh)
);
