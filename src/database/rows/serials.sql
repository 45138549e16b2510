-- Customers, memberships, reservations, sales and receipts are numbered from 1.
insert into tb_gy_qhb (fds_lx, fdn_lsh) values ('A', 0), ('B', 0), ('C', 0), ('D', 0), ('E', 0);
