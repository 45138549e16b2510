-- A small shop.

create table shelf (
    code varchar(3) not null,
    name varchar(20),
    note varchar(20),
    closed flag,
    primary key (code)
);

create table item (
    code varchar(6) not null,
    name varchar(10),
    note varchar(20) default '无',
    shelf varchar(3),
    price decimal(8,2),
    sold decimal(18,2) default 0 kept,
    since datetime,
    photo blob,
    primary key (code)
);

create table sale (
    id serial,
    item varchar(6),
    amount decimal(18,2) default 1,
    primary key (id)
);

-- What came in, weighed to the gram.
create table delivery (
    id serial,
    item varchar(6),
    amount decimal(18,3),
    primary key (id)
);

create view deliveries as select item, amount from delivery;

create rule sale_adds_up after insert on sale begin
    update item set sold = sold + new.amount where code = new.item;
end;

insert into shelf (code, name, note, closed) values ('001', '东架', '靠窗', 0), ('002', '西架', '靠门', 1);
insert into item (code, name, shelf, price, since) values
    ('000001', '张', '001', 1200.5, '2024-03-01 00:00:00'),
    ('000002', '李', '001', 30, '2024-01-15 00:00:00'),
    ('000003', '阿', '002', null, null),
    ('000004', '王', '009', 30, '2023-12-31 00:00:00');
