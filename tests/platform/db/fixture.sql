-- A small bookshop, unlike anything the program ships.

-- Something for sale.
create table book (
    code varchar(6) not null,           -- its code; never reused
    title varchar(10),                  -- what it's called
    price decimal(18,2) default 0,
    sold decimal(18,2) default 0 kept,  -- the sum of its sales
    copies integer,
    withdrawn flag,
    printed datetime,
    entered datetime default now,
    cover blob,
    edits integer default 0 kept,
    primary key (code)
);
create unique index book_live_title on book (title) where withdrawn = 0;
create index book_by_title_end on book ((reverse(lower(title))));

create table sale (
    id serial,
    code varchar(6),
    amount decimal(18,2) default 1,
    primary key (id)
);

create table counter (
    name varchar(10),
    last integer default 0,
    trail text default '',
    primary key (name)
);

create view unsold as select code, price - sold as rest from book;

create macro leave_trail(mark) begin
    update counter set trail = trail || :mark where name = 'rules';
end;

create macro add_up(book) begin
    update book set sold = (select coalesce(sum(amount), 0) from sale where code = :book) where code = :book;
    call leave_trail('z');
end;

create rule sale_guard before insert on sale begin
    refuse '该书已下架；100% 不能''销售''！' where exists (select 1 from book where code = new.code and withdrawn = 1);
    refuse '金额不能为零' where case when new.amount <> 0 then 0 else 1 end = 1;
end;

create rule z_written_first after insert on sale begin
    call add_up(new.code);
end;

create rule a_written_second after insert on sale when (exists (select 1 from book where code = new.code)) begin
    call leave_trail(case when new.amount = 1 then 'A' else 'a' end);
end;

-- Sets itself off.
create rule book_edits after update on book begin
    update book set edits = edits + 1 where code = new.code;
end;

-- Steps to versions after 3, and before it, so that an office of version 3 takes one of them.
create step to 4 begin
    update counter set last = last + 1 where name = 'rules';
end;

create step to 3 begin
    update counter set last = last + 10 where name = 'rules';
end;

insert into counter (name) values ('rules'), ('serial');
insert into sale (id, code, amount) values (7, 'none', 5);
