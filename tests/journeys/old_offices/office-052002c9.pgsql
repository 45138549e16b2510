--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: change_cancels_sale(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.change_cancels_sale() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.change_cancels_sale', true) = 'running' then return new; end if;
    perform set_config('rule.change_cancels_sale', 'running', true);
    update tb_xs_xsdjb set fds_xszt = '1' where fds_xsdjh = new.fds_xsdjh;
    perform set_config('rule.change_cancels_sale', '', true);
    return new;
end $$;


--
-- Name: change_needs_live_sale(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.change_needs_live_sale() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (not exists (select 1 from tb_xs_xsdjb where fds_xsdjh = new.fds_xsdjh and fdb_scbs = 0 and fds_xszt <> '1')) then raise exception using message = '该销售记录已经退房，不能进行此项操作！'; end if;
    return new;
end $$;


--
-- Name: changed_hold_needs_free_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_hold_needs_free_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if ((new.fds_fcbm <> '' and new.fdb_scbs = 0 and new.fds_yyzt <> '1' and (old.fdb_scbs <> 0 or old.fds_yyzt = '1' or new.fds_fcbm <> coalesce(old.fds_fcbm, '')) and not exists (select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm))) is not true then return new; end if;
    if (not exists (select 1 from tb_zl_fczlb where fds_fcbm = (new.fds_fcbm) and fdb_scbs = 0 and fds_fczt = '0')) then raise exception using message = '该房间不是待售状态，不能保留！'; end if;
    return new;
end $$;


--
-- Name: changed_line_is_counted(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_line_is_counted() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.changed_line_is_counted', true) = 'running' then return new; end if;
    perform set_config('rule.changed_line_is_counted', 'running', true);
    update tb_xs_fksjb set fdn_yfje = (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)), fdn_sqje = (select round(tb_xs_fksjb.fdn_ysje - coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) where fds_sjbm = (new.fds_sjbm) and (fdn_yfje <> (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) or fdn_sqje <> round(fdn_ysje - fdn_yfje, 2));
    perform set_config('rule.changed_line_is_counted', '', true);
    return new;
end $$;


--
-- Name: changed_membership_is_billed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_membership_is_billed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.changed_membership_is_billed', true) = 'running' then return new; end if;
    perform set_config('rule.changed_membership_is_billed', 'running', true);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_ejfybm, fds_sjzy, fds_fksjbm, fds_fcbm) select new.fds_hybm || '000', new.fds_hybm, (select fds_ejfybm from v_zl_kxdm where fds_kx = 'entry_fee'), '入会费', '', '' where new.fdn_rhfy > 0 and not exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_hybm || '000');
    update tb_xs_fksjb set fdn_ysje = case when new.fdb_scbs <> 0 or new.fds_hyzt = '1' then 0 else coalesce(new.fdn_rhfy, 0) end, fdb_scbs = case when new.fdb_scbs <> 0 or new.fds_hyzt = '1' then 1 else 0 end, fdd_ysrq = new.fdd_rhrq, fds_khbm = new.fds_khbm, fds_xmbm = (select fds_xmbm from tb_kh_khzlb where fds_khbm = new.fds_khbm), fds_xsybm = (select fds_ywy from tb_kh_khzlb where fds_khbm = new.fds_khbm), fds_czybm = new.fds_czybm, fds_ywdbm = new.fds_ywdbm where fds_sjbm = new.fds_hybm || '000';
    perform set_config('rule.changed_membership_is_billed', '', true);
    return new;
end $$;


--
-- Name: changed_penalty_is_owed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_penalty_is_owed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $_$
begin
    if current_setting('rule.changed_penalty_is_owed', true) = 'running' then return new; end if;
    perform set_config('rule.changed_penalty_is_owed', 'running', true);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_tffj), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_tffj), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty')), (new.fdn_tffj), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_tffj), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty')) and fdb_scbs = 0);
    perform set_config('rule.changed_penalty_is_owed', '', true);
    return new;
end $_$;


--
-- Name: changed_reservation_holds_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_reservation_holds_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.changed_reservation_holds_unit', true) = 'running' then return new; end if;
    perform set_config('rule.changed_reservation_holds_unit', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = ((select fds_fcbm from v_xs_blfc where fds_yybm = new.fds_yybm));
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = ((select fds_fcbm from v_xs_blfc where fds_yybm = new.fds_yybm));
    perform set_config('rule.changed_reservation_holds_unit', '', true);
    return new;
end $$;


--
-- Name: changed_reservation_is_billed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_reservation_is_billed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.changed_reservation_is_billed', true) = 'running' then return new; end if;
    perform set_config('rule.changed_reservation_is_billed', 'running', true);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_ejfybm, fds_sjzy, fds_fksjbm) select new.fds_yybm || '000', new.fds_yybm, (select fds_ejfybm from v_zl_kxdm where fds_kx = 'earnest_money'), '诚意金', '' where not exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_yybm || '000');
    update tb_xs_fksjb set fdn_ysje = case when new.fdb_scbs <> 0 then 0 else coalesce(new.fdn_ydje, 0) end, fdb_scbs = new.fdb_scbs, fdd_ysrq = new.fdd_yyrq, fds_khbm = new.fds_khbm, fds_xmbm = new.fds_xmbm, fds_fcbm = coalesce(new.fds_fcbm, ''), fds_xsybm = new.fds_xsybm, fds_czybm = new.fds_czybm, fds_ywdbm = new.fds_ywdbm where fds_sjbm = new.fds_yybm || '000';
    perform set_config('rule.changed_reservation_is_billed', '', true);
    return new;
end $$;


--
-- Name: changed_sale_needs_free_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_sale_needs_free_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (not exists (select 1 from tb_zl_fczlb where fds_fcbm = (new.fds_fcbm) and fdb_scbs = 0 and (fds_fczt = '0' or fds_fczt = '5' and exists (select 1 from v_xs_blfc held where held.fds_yybm = (new.fds_yybm) and held.fds_fcbm = (new.fds_fcbm))))) then raise exception using message = '该房间已售出或已被保留，不能销售！'; end if;
    return new;
end $$;


--
-- Name: changed_sale_takes_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_sale_takes_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.changed_sale_takes_unit', true) = 'running' then return new; end if;
    perform set_config('rule.changed_sale_takes_unit', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = (new.fds_fcbm);
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = (new.fds_fcbm);
    perform set_config('rule.changed_sale_takes_unit', '', true);
    return new;
end $$;


--
-- Name: changed_title_is_owed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.changed_title_is_owed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $_$
begin
    if current_setting('rule.changed_title_is_owed', true) = 'running' then return new; end if;
    perform set_config('rule.changed_title_is_owed', 'running', true);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_bcje), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_bcje), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference')), (new.fdn_bcje), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_bcje), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference')) and fdb_scbs = 0);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_dsje), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_dsje), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected')), (new.fdn_dsje), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_dsje), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected')) and fdb_scbs = 0);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_wxjj), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_wxjj), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund')), (new.fdn_wxjj), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_wxjj), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund')) and fdb_scbs = 0);
    perform set_config('rule.changed_title_is_owed', '', true);
    return new;
end $_$;


--
-- Name: corrected_payment_is_counted(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.corrected_payment_is_counted() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.corrected_payment_is_counted', true) = 'running' then return new; end if;
    perform set_config('rule.corrected_payment_is_counted', 'running', true);
    update tb_xs_fksjb set fdn_yfje = (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (old.fds_sjbm)), fdn_sqje = (select round(tb_xs_fksjb.fdn_ysje - coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (old.fds_sjbm)) where fds_sjbm = (old.fds_sjbm) and (fdn_yfje <> (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (old.fds_sjbm)) or fdn_sqje <> round(fdn_ysje - fdn_yfje, 2));
    update tb_xs_fksjb set fdn_yfje = (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)), fdn_sqje = (select round(tb_xs_fksjb.fdn_ysje - coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) where fds_sjbm = (new.fds_sjbm) and (fdn_yfje <> (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) or fdn_sqje <> round(fdn_ysje - fdn_yfje, 2));
    perform set_config('rule.corrected_payment_is_counted', '', true);
    return new;
end $$;


--
-- Name: member_type_entered(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.member_type_entered() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.member_type_entered', true) = 'running' then return new; end if;
    perform set_config('rule.member_type_entered', 'running', true);
    update tb_kh_hylxb set fdd_srsj = date_trunc('second', statement_timestamp()::timestamp) where fds_hylxbm = new.fds_hylxbm;
    perform set_config('rule.member_type_entered', '', true);
    return new;
end $$;


--
-- Name: membership_entered(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.membership_entered() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.membership_entered', true) = 'running' then return new; end if;
    perform set_config('rule.membership_entered', 'running', true);
    update tb_kh_rhdjb set fds_srsj = date_trunc('second', statement_timestamp()::timestamp) where fds_hybm = new.fds_hybm;
    perform set_config('rule.membership_entered', '', true);
    return new;
end $$;


--
-- Name: membership_lines_follow_customer(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.membership_lines_follow_customer() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.membership_lines_follow_customer', true) = 'running' then return new; end if;
    perform set_config('rule.membership_lines_follow_customer', 'running', true);
    update tb_xs_fksjb set fds_khbm = (new.fds_khbm) where fds_djbh = (new.fds_hybm) and coalesce(fds_khbm, '') <> (new.fds_khbm);
    perform set_config('rule.membership_lines_follow_customer', '', true);
    return new;
end $$;


--
-- Name: mk_power_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.mk_power_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_gzbs is null then new.fdb_gzbs := 0; end if;
    return new;
end $$;


--
-- Name: new_hold_needs_free_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_hold_needs_free_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (not exists (select 1 from tb_zl_fczlb where fds_fcbm = (new.fds_fcbm) and fdb_scbs = 0 and fds_fczt = '0')) then raise exception using message = '该房间不是待售状态，不能保留！'; end if;
    return new;
end $$;


--
-- Name: new_line_is_counted(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_line_is_counted() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.new_line_is_counted', true) = 'running' then return new; end if;
    perform set_config('rule.new_line_is_counted', 'running', true);
    update tb_xs_fksjb set fdn_yfje = (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)), fdn_sqje = (select round(tb_xs_fksjb.fdn_ysje - coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) where fds_sjbm = (new.fds_sjbm) and (fdn_yfje <> (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) or fdn_sqje <> round(fdn_ysje - fdn_yfje, 2));
    perform set_config('rule.new_line_is_counted', '', true);
    return new;
end $$;


--
-- Name: new_membership_is_billed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_membership_is_billed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.new_membership_is_billed', true) = 'running' then return new; end if;
    perform set_config('rule.new_membership_is_billed', 'running', true);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_ejfybm, fds_sjzy, fds_fksjbm, fds_fcbm) select new.fds_hybm || '000', new.fds_hybm, (select fds_ejfybm from v_zl_kxdm where fds_kx = 'entry_fee'), '入会费', '', '' where new.fdn_rhfy > 0 and not exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_hybm || '000');
    update tb_xs_fksjb set fdn_ysje = case when new.fdb_scbs <> 0 or new.fds_hyzt = '1' then 0 else coalesce(new.fdn_rhfy, 0) end, fdb_scbs = case when new.fdb_scbs <> 0 or new.fds_hyzt = '1' then 1 else 0 end, fdd_ysrq = new.fdd_rhrq, fds_khbm = new.fds_khbm, fds_xmbm = (select fds_xmbm from tb_kh_khzlb where fds_khbm = new.fds_khbm), fds_xsybm = (select fds_ywy from tb_kh_khzlb where fds_khbm = new.fds_khbm), fds_czybm = new.fds_czybm, fds_ywdbm = new.fds_ywdbm where fds_sjbm = new.fds_hybm || '000';
    perform set_config('rule.new_membership_is_billed', '', true);
    return new;
end $$;


--
-- Name: new_penalty_is_owed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_penalty_is_owed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $_$
begin
    if current_setting('rule.new_penalty_is_owed', true) = 'running' then return new; end if;
    perform set_config('rule.new_penalty_is_owed', 'running', true);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_tffj), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_tffj), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty')), (new.fdn_tffj), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_tffj), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty')) and fdb_scbs = 0);
    perform set_config('rule.new_penalty_is_owed', '', true);
    return new;
end $_$;


--
-- Name: new_reservation_holds_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_reservation_holds_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.new_reservation_holds_unit', true) = 'running' then return new; end if;
    perform set_config('rule.new_reservation_holds_unit', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = ((select fds_fcbm from v_xs_blfc where fds_yybm = new.fds_yybm));
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = ((select fds_fcbm from v_xs_blfc where fds_yybm = new.fds_yybm));
    perform set_config('rule.new_reservation_holds_unit', '', true);
    return new;
end $$;


--
-- Name: new_reservation_is_billed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_reservation_is_billed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.new_reservation_is_billed', true) = 'running' then return new; end if;
    perform set_config('rule.new_reservation_is_billed', 'running', true);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_ejfybm, fds_sjzy, fds_fksjbm) select new.fds_yybm || '000', new.fds_yybm, (select fds_ejfybm from v_zl_kxdm where fds_kx = 'earnest_money'), '诚意金', '' where not exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_yybm || '000');
    update tb_xs_fksjb set fdn_ysje = case when new.fdb_scbs <> 0 then 0 else coalesce(new.fdn_ydje, 0) end, fdb_scbs = new.fdb_scbs, fdd_ysrq = new.fdd_yyrq, fds_khbm = new.fds_khbm, fds_xmbm = new.fds_xmbm, fds_fcbm = coalesce(new.fds_fcbm, ''), fds_xsybm = new.fds_xsybm, fds_czybm = new.fds_czybm, fds_ywdbm = new.fds_ywdbm where fds_sjbm = new.fds_yybm || '000';
    perform set_config('rule.new_reservation_is_billed', '', true);
    return new;
end $$;


--
-- Name: new_sale_is_shared(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_sale_is_shared() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.new_sale_is_shared', true) = 'running' then return new; end if;
    perform set_config('rule.new_sale_is_shared', 'running', true);
    insert into tb_xs_xsyfcb(fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fds_czybm, fds_ywdbm) select new.fds_xsdjh || fds_xsybm, new.fds_xsdjh, 'D', fds_xsybm, fdn_fpbl, new.fds_czybm, new.fds_ywdbm from tb_xs_xsyfcb where new.fds_yybm <> '' and fds_sjbm = new.fds_yybm;
    insert into tb_xs_xsyfcb(fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fds_czybm, fds_ywdbm) select new.fds_xsdjh || new.fds_xsybm, new.fds_xsdjh, 'D', new.fds_xsybm, 100, new.fds_czybm, new.fds_ywdbm where new.fds_xsybm <> '' and not exists (select 1 from tb_xs_xsyfcb where fds_sjbm = new.fds_xsdjh);
    perform set_config('rule.new_sale_is_shared', '', true);
    return new;
end $$;


--
-- Name: new_sale_needs_free_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_sale_needs_free_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (not exists (select 1 from tb_zl_fczlb where fds_fcbm = (new.fds_fcbm) and fdb_scbs = 0 and (fds_fczt = '0' or fds_fczt = '5' and exists (select 1 from v_xs_blfc held where held.fds_yybm = (new.fds_yybm) and held.fds_fcbm = (new.fds_fcbm))))) then raise exception using message = '该房间已售出或已被保留，不能销售！'; end if;
    return new;
end $$;


--
-- Name: new_sale_takes_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_sale_takes_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.new_sale_takes_unit', true) = 'running' then return new; end if;
    perform set_config('rule.new_sale_takes_unit', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = (new.fds_fcbm);
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = (new.fds_fcbm);
    perform set_config('rule.new_sale_takes_unit', '', true);
    return new;
end $$;


--
-- Name: new_title_is_owed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.new_title_is_owed() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $_$
begin
    if current_setting('rule.new_title_is_owed', true) = 'running' then return new; end if;
    perform set_config('rule.new_title_is_owed', 'running', true);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_bcje), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_bcje), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference')), (new.fdn_bcje), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_bcje), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference')) and fdb_scbs = 0);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_dsje), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_dsje), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected')), (new.fdn_dsje), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_dsje), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected')) and fdb_scbs = 0);
    update tb_xs_fksjb set fdn_ysje = coalesce((new.fdn_wxjj), 0) where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund')) and fdb_scbs = 0) and fdn_ysje <> coalesce((new.fdn_wxjj), 0);
    insert into tb_xs_fksjb(fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq, fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm) select new.fds_xsdjh || lpad((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text, greatest(3, length((coalesce((select max(substring(substr(fds_sjbm, length(new.fds_xsdjh) + 1) from '^[0-9]+$')::numeric) from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1)::bigint::text)), '0'), new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund')), (new.fdn_wxjj), coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund'))), ''), date_trunc('day', statement_timestamp()::timestamp), '', sale.fds_xsybm, new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm from tb_xs_xsdjb sale where sale.fds_xsdjh = new.fds_xsdjh and coalesce((new.fdn_wxjj), 0) <> 0 and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = ((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund')) and fdb_scbs = 0);
    perform set_config('rule.new_title_is_owed', '', true);
    return new;
end $_$;


--
-- Name: payment_is_counted(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.payment_is_counted() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.payment_is_counted', true) = 'running' then return new; end if;
    perform set_config('rule.payment_is_counted', 'running', true);
    update tb_xs_fksjb set fdn_yfje = (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)), fdn_sqje = (select round(tb_xs_fksjb.fdn_ysje - coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) where fds_sjbm = (new.fds_sjbm) and (fdn_yfje <> (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = (new.fds_sjbm)) or fdn_sqje <> round(fdn_ysje - fdn_yfje, 2));
    perform set_config('rule.payment_is_counted', '', true);
    return new;
end $$;


--
-- Name: receipt_names_contract(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.receipt_names_contract() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.receipt_names_contract', true) = 'running' then return new; end if;
    perform set_config('rule.receipt_names_contract', 'running', true);
    update tb_cw_skzd set fds_hth = (select fds_hth from tb_xs_xsdjb where fds_xsdjh = new.fds_djbh) where fds_sklsh = new.fds_sklsh and exists (select 1 from tb_xs_xsdjb where fds_xsdjh = new.fds_djbh and fds_hth <> '');
    perform set_config('rule.receipt_names_contract', '', true);
    return new;
end $$;


--
-- Name: receipt_stays_before_refund(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.receipt_stays_before_refund() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (date_trunc('day', ((new.fdd_sfrq))::timestamp) > date_trunc('day', (((select fdd_sfrq from tb_cw_skzd where fds_tflsh = new.fds_sklsh and fds_sjzt = '1' and fds_tflsh <> '')))::timestamp)) then raise exception using message = '退款日期不能早于收款日期！'; end if;
    return new;
end $$;


--
-- Name: redemption_entered(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.redemption_entered() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.redemption_entered', true) = 'running' then return new; end if;
    perform set_config('rule.redemption_entered', 'running', true);
    update tb_kh_jfhgb set fdd_srsj = date_trunc('second', statement_timestamp()::timestamp) where fds_hgbm = new.fds_hgbm;
    perform set_config('rule.redemption_entered', '', true);
    return new;
end $$;


--
-- Name: redemption_offer_entered(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.redemption_offer_entered() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.redemption_offer_entered', true) = 'running' then return new; end if;
    perform set_config('rule.redemption_offer_entered', 'running', true);
    update tb_kh_hghdb set fdd_srsj = date_trunc('second', statement_timestamp()::timestamp) where fds_hdbm = new.fds_hdbm;
    perform set_config('rule.redemption_offer_entered', '', true);
    return new;
end $$;


--
-- Name: refund_is_dated_after_receipt(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.refund_is_dated_after_receipt() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (date_trunc('day', (((select fdd_sfrq from tb_cw_skzd where fds_sklsh = new.fds_tflsh)))::timestamp) > date_trunc('day', ((new.fdd_sfrq))::timestamp)) then raise exception using message = '退款日期不能早于收款日期！'; end if;
    return new;
end $$;


--
-- Name: refund_stays_after_receipt(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.refund_stays_after_receipt() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (date_trunc('day', (((select fdd_sfrq from tb_cw_skzd where fds_sklsh = new.fds_tflsh)))::timestamp) > date_trunc('day', ((new.fdd_sfrq))::timestamp)) then raise exception using message = '退款日期不能早于收款日期！'; end if;
    return new;
end $$;


--
-- Name: relinked_sale_moves_hold(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.relinked_sale_moves_hold() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.relinked_sale_moves_hold', true) = 'running' then return new; end if;
    perform set_config('rule.relinked_sale_moves_hold', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = ((select fds_fcbm from v_xs_blfc where fds_yybm = old.fds_yybm));
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = ((select fds_fcbm from v_xs_blfc where fds_yybm = old.fds_yybm));
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = ((select fds_fcbm from tb_xs_yydjb where fds_yybm = new.fds_yybm and fdb_scbs = 0 and fds_yyzt <> '1' and not exists (select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm and fds_xsdjh <> new.fds_xsdjh)));
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = ((select fds_fcbm from tb_xs_yydjb where fds_yybm = new.fds_yybm and fdb_scbs = 0 and fds_yyzt <> '1' and not exists (select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm and fds_xsdjh <> new.fds_xsdjh)));
    perform set_config('rule.relinked_sale_moves_hold', '', true);
    return new;
end $$;


--
-- Name: reservation_frees_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.reservation_frees_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.reservation_frees_unit', true) = 'running' then return new; end if;
    perform set_config('rule.reservation_frees_unit', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = ((select old.fds_fcbm where not exists (select 1 from tb_xs_xsdjb where fds_yybm = old.fds_yybm)));
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = ((select old.fds_fcbm where not exists (select 1 from tb_xs_xsdjb where fds_yybm = old.fds_yybm)));
    perform set_config('rule.reservation_frees_unit', '', true);
    return new;
end $$;


--
-- Name: reservation_lines_follow_customer(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.reservation_lines_follow_customer() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.reservation_lines_follow_customer', true) = 'running' then return new; end if;
    perform set_config('rule.reservation_lines_follow_customer', 'running', true);
    update tb_xs_fksjb set fds_khbm = (new.fds_khbm) where fds_djbh = (new.fds_yybm) and coalesce(fds_khbm, '') <> (new.fds_khbm);
    perform set_config('rule.reservation_lines_follow_customer', '', true);
    return new;
end $$;


--
-- Name: reservation_share_follows_salesman(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.reservation_share_follows_salesman() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.reservation_share_follows_salesman', true) = 'running' then return new; end if;
    perform set_config('rule.reservation_share_follows_salesman', 'running', true);
    update tb_xs_xsyfcb set fds_bm = (new.fds_yybm) || new.fds_xsybm, fds_xsybm = new.fds_xsybm where fds_sjbm = (new.fds_yybm) and fdn_fpbl = 100 and (select count(*) from tb_xs_xsyfcb where fds_sjbm = (new.fds_yybm)) = 1;
    perform set_config('rule.reservation_share_follows_salesman', '', true);
    return new;
end $$;


--
-- Name: reservation_starts_live(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.reservation_starts_live() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.reservation_starts_live', true) = 'running' then return new; end if;
    perform set_config('rule.reservation_starts_live', 'running', true);
    update tb_xs_yydjb set fds_yyzt = '0' where fds_yybm = new.fds_yybm;
    perform set_config('rule.reservation_starts_live', '', true);
    return new;
end $$;


--
-- Name: reservation_stays_live(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.reservation_stays_live() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.reservation_stays_live', true) = 'running' then return new; end if;
    perform set_config('rule.reservation_stays_live', 'running', true);
    update tb_xs_yydjb set fds_yyzt = '0' where fds_yybm = new.fds_yybm;
    perform set_config('rule.reservation_stays_live', '', true);
    return new;
end $$;


--
-- Name: sale_frees_unit(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sale_frees_unit() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.sale_frees_unit', true) = 'running' then return new; end if;
    perform set_config('rule.sale_frees_unit', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = (old.fds_fcbm);
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = (old.fds_fcbm);
    perform set_config('rule.sale_frees_unit', '', true);
    return new;
end $$;


--
-- Name: sale_lines_follow_customer(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sale_lines_follow_customer() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.sale_lines_follow_customer', true) = 'running' then return new; end if;
    perform set_config('rule.sale_lines_follow_customer', 'running', true);
    update tb_xs_fksjb set fds_khbm = (new.fds_khbm) where fds_djbh = (new.fds_xsdjh) and coalesce(fds_khbm, '') <> (new.fds_khbm);
    perform set_config('rule.sale_lines_follow_customer', '', true);
    return new;
end $$;


--
-- Name: sale_share_follows_salesman(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sale_share_follows_salesman() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.sale_share_follows_salesman', true) = 'running' then return new; end if;
    perform set_config('rule.sale_share_follows_salesman', 'running', true);
    update tb_xs_xsyfcb set fds_bm = (new.fds_xsdjh) || new.fds_xsybm, fds_xsybm = new.fds_xsybm where fds_sjbm = (new.fds_xsdjh) and fdn_fpbl = 100 and (select count(*) from tb_xs_xsyfcb where fds_sjbm = (new.fds_xsdjh)) = 1;
    insert into tb_xs_xsyfcb(fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fds_czybm, fds_ywdbm) select new.fds_xsdjh || new.fds_xsybm, new.fds_xsdjh, 'D', new.fds_xsybm, 100, new.fds_czybm, new.fds_ywdbm where new.fds_xsybm <> '' and not exists (select 1 from tb_xs_xsyfcb where fds_sjbm = new.fds_xsdjh);
    perform set_config('rule.sale_share_follows_salesman', '', true);
    return new;
end $$;


--
-- Name: sale_starts_live(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sale_starts_live() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.sale_starts_live', true) = 'running' then return new; end if;
    perform set_config('rule.sale_starts_live', 'running', true);
    update tb_xs_xsdjb set fds_xszt = '0' where fds_xsdjh = new.fds_xsdjh;
    perform set_config('rule.sale_starts_live', '', true);
    return new;
end $$;


--
-- Name: sale_stays_live(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sale_stays_live() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.sale_stays_live', true) = 'running' then return new; end if;
    perform set_config('rule.sale_stays_live', 'running', true);
    update tb_xs_xsdjb set fds_xszt = '0' where fds_xsdjh = new.fds_xsdjh;
    perform set_config('rule.sale_stays_live', '', true);
    return new;
end $$;


--
-- Name: sold_reservation_stays(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sold_reservation_stays() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (exists (select 1 from tb_xs_xsdjb where fds_yybm = old.fds_yybm and fdb_scbs = 0 and fds_xszt <> '1')) then raise exception using message = '该预约已转销售，不能退单或删除！'; end if;
    return new;
end $$;


--
-- Name: super_user_gets_project(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.super_user_gets_project() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.super_user_gets_project', true) = 'running' then return new; end if;
    perform set_config('rule.super_user_gets_project', 'running', true);
    insert into tb_gy_xmsqb(fds_bm, fds_czybm, fds_xmbm, fds_ywdbm) select '00000000' || new.fds_xmbm, '00000000', new.fds_xmbm, new.fds_ywdbm where not exists (select 1 from tb_gy_xmsqb where fds_bm = '00000000' || new.fds_xmbm);
    perform set_config('rule.super_user_gets_project', '', true);
    return new;
end $$;


--
-- Name: take_over_ends_hold(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.take_over_ends_hold() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.take_over_ends_hold', true) = 'running' then return new; end if;
    perform set_config('rule.take_over_ends_hold', 'running', true);
    update tb_zl_fczlb set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), ''), fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end from tb_xs_xsdjb sale where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'), (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1), '0') where fds_fcbm = ((select fds_fcbm from tb_xs_yydjb where fds_yybm = new.fds_yybm and fdb_scbs = 0 and fds_yyzt <> '1' and not exists (select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm and fds_xsdjh <> new.fds_xsdjh)));
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = ((select fds_fcbm from tb_xs_yydjb where fds_yybm = new.fds_yybm and fdb_scbs = 0 and fds_yyzt <> '1' and not exists (select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm and fds_xsdjh <> new.fds_xsdjh)));
    perform set_config('rule.take_over_ends_hold', '', true);
    return new;
end $$;


--
-- Name: tb_cw_jdpz_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_cw_jdpz_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_xh is null then new.fdn_xh := nextval(pg_get_serial_sequence('tb_cw_jdpz', 'fdn_xh')); end if;
    return new;
end $$;


--
-- Name: tb_cw_jsmxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_cw_jsmxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_cw_sjglb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_cw_sjglb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_lylx is null then new.fdb_lylx := 0; end if;
    if new.fdb_qybs is null then new.fdb_qybs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_cw_skzd_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_cw_skzd_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fds_hth is null then new.fds_hth := ''; end if;
    if new.fds_sjzt is null then new.fds_sjzt := '0'; end if;
    if new.fds_tflsh is null then new.fds_tflsh := ''; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_dx_dfxx_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_dx_dfxx_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdv_dfxxid is null then new.fdv_dfxxid := nextval(pg_get_serial_sequence('tb_dx_dfxx', 'fdv_dfxxid')); end if;
    if new.fdb_yfcs is null then new.fdb_yfcs := 0; end if;
    if new.fdb_dsfs is null then new.fdb_dsfs := 0; end if;
    return new;
end $$;


--
-- Name: tb_dx_dxlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_dx_dxlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdi_dxlb is null then new.fdi_dxlb := nextval(pg_get_serial_sequence('tb_dx_dxlb', 'fdi_dxlb')); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_dx_yfxx_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_dx_yfxx_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_yfcs is null then new.fdb_yfcs := 0; end if;
    if new.fdb_dsfs is null then new.fdb_dsfs := 0; end if;
    return new;
end $$;


--
-- Name: tb_fz_lpxxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_fz_lpxxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_bbmc_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_bbmc_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_dyfx is null then new.fdn_dyfx := 0; end if;
    if new.fdn_dysz is null then new.fdn_dysz := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_bmb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_bmb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_czyb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_czyb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_gzz is null then new.fdb_gzz := 0; end if;
    if new.fdb_xsy is null then new.fdb_xsy := 0; end if;
    if new.fdb_ztbz is null then new.fdb_ztbz := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdb_czy is null then new.fdb_czy := 0; end if;
    if new.fdb_ckqx is null then new.fdb_ckqx := 0; end if;
    if new.fdb_ckts is null then new.fdb_ckts := 0; end if;
    if new.fdb_zkqx is null then new.fdb_zkqx := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_errmsg_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_errmsg_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.err_id is null then new.err_id := nextval(pg_get_serial_sequence('tb_gy_errmsg', 'err_id')); end if;
    if new.err_cnt is null then new.err_cnt := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_login_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_login_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdnsno is null then new.fdnsno := nextval(pg_get_serial_sequence('tb_gy_login', 'fdnsno')); end if;
    return new;
end $$;


--
-- Name: tb_gy_module_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_module_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_child is null then new.fdb_child := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_power_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_power_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_power is null then new.fdb_power := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_qhb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_qhb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_lsh is null then new.fdn_lsh := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_tdmc_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_tdmc_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_dylx is null then new.fdb_dylx := 0; end if;
    if new.fdb_dyfs is null then new.fdb_dyfs := 0; end if;
    if new.fdn_dyfx is null then new.fdn_dyfx := 0; end if;
    if new.fdn_dysz is null then new.fdn_dysz := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_tdyz_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_tdyz_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_dylx is null then new.fdb_dylx := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_xmsqb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_xmsqb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_ssxm is null then new.fdb_ssxm := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_gy_xtcsb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_xtcsb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_ckts is null then new.fdb_ckts := 0; end if;
    if new.fdb_zljlx is null then new.fdb_zljlx := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_xtzdwh_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_xtzdwh_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdn_fwq is null then new.fdn_fwq := 0; end if;
    return new;
end $$;


--
-- Name: tb_gy_zdxz_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_gy_zdxz_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_gjz is null then new.fdn_gjz := nextval(pg_get_serial_sequence('tb_gy_zdxz', 'fdn_gjz')); end if;
    if new.fdb_xs is null then new.fdb_xs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_ajzlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_ajzlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_btbs is null then new.fdb_btbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_kh_chhdb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_chhdb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_cqblb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_cqblb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_blbs is null then new.fdb_blbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_gmyxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_gmyxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_hghdb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_hghdb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_hylxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_hylxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdn_tybs is null then new.fdn_tybs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_jfhgb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_jfhgb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_kh_khwjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_khwjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_kh_khzlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_khzlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_khxb is null then new.fdb_khxb := 0; end if;
    if new.fdb_gkbz is null then new.fdb_gkbz := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdb_lskh is null then new.fdb_lskh := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_lxhdb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_lxhdb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_wcbz is null then new.fdb_wcbz := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_qtlxr_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_qtlxr_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_rhdjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_rhdjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fds_hyzt is null then new.fds_hyzt := '0'; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fds_srsj is null then new.fds_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdn_hyjf is null then new.fdn_hyjf := 0; end if;
    return new;
end $$;


--
-- Name: tb_kh_wjdab_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_wjdab_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_kh_wjnrb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_wjnrb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_kh_wjzjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_wjzjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_kh_xmzjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_kh_xmzjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_xs_fksjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_fksjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_ysje is null then new.fdn_ysje := 0; end if;
    if new.fdn_yfje is null then new.fdn_yfje := 0; end if;
    if new.fdn_sqje is null then new.fdn_sqje := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_xs_htb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_htb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_ht01 is null then new.fdb_ht01 := 0; end if;
    if new.fdb_ht02 is null then new.fdb_ht02 := 0; end if;
    if new.fdb_ht03 is null then new.fdb_ht03 := 0; end if;
    if new.fdb_ht04 is null then new.fdb_ht04 := 0; end if;
    if new.fdb_ht05 is null then new.fdb_ht05 := 0; end if;
    if new.fdb_ht06 is null then new.fdb_ht06 := 0; end if;
    if new.fdb_ht07 is null then new.fdb_ht07 := 0; end if;
    if new.fdb_ht08 is null then new.fdb_ht08 := 0; end if;
    if new.fdb_ht09 is null then new.fdb_ht09 := 0; end if;
    if new.fdb_ht10 is null then new.fdb_ht10 := 0; end if;
    if new.fdb_ht11 is null then new.fdb_ht11 := 0; end if;
    if new.fdb_ht12 is null then new.fdb_ht12 := 0; end if;
    if new.fdb_ht13 is null then new.fdb_ht13 := 0; end if;
    if new.fdb_ht14 is null then new.fdb_ht14 := 0; end if;
    if new.fdb_ht15 is null then new.fdb_ht15 := 0; end if;
    return new;
end $$;


--
-- Name: tb_xs_htmb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_htmb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdb_zd001 is null then new.fdb_zd001 := 0; end if;
    if new.fdb_zd002 is null then new.fdb_zd002 := 0; end if;
    if new.fdb_zd003 is null then new.fdb_zd003 := 0; end if;
    if new.fdb_zd004 is null then new.fdb_zd004 := 0; end if;
    if new.fdb_zd005 is null then new.fdb_zd005 := 0; end if;
    if new.fdb_zd006 is null then new.fdb_zd006 := 0; end if;
    if new.fdb_zd007 is null then new.fdb_zd007 := 0; end if;
    if new.fdb_zd008 is null then new.fdb_zd008 := 0; end if;
    if new.fdb_zd009 is null then new.fdb_zd009 := 0; end if;
    if new.fdb_zd010 is null then new.fdb_zd010 := 0; end if;
    if new.fdb_zd011 is null then new.fdb_zd011 := 0; end if;
    if new.fdb_zd012 is null then new.fdb_zd012 := 0; end if;
    if new.fdb_zd013 is null then new.fdb_zd013 := 0; end if;
    if new.fdb_zd014 is null then new.fdb_zd014 := 0; end if;
    if new.fdb_zd015 is null then new.fdb_zd015 := 0; end if;
    if new.fdb_zd016 is null then new.fdb_zd016 := 0; end if;
    if new.fdb_zd017 is null then new.fdb_zd017 := 0; end if;
    if new.fdb_zd018 is null then new.fdb_zd018 := 0; end if;
    if new.fdb_zd019 is null then new.fdb_zd019 := 0; end if;
    if new.fdb_zd020 is null then new.fdb_zd020 := 0; end if;
    if new.fdb_zd021 is null then new.fdb_zd021 := 0; end if;
    if new.fdb_zd022 is null then new.fdb_zd022 := 0; end if;
    if new.fdb_zd023 is null then new.fdb_zd023 := 0; end if;
    if new.fdb_zd024 is null then new.fdb_zd024 := 0; end if;
    if new.fdb_zd025 is null then new.fdb_zd025 := 0; end if;
    return new;
end $$;


--
-- Name: tb_xs_khgmb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_khgmb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_xs_rgxmb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_rgxmb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_xmlx is null then new.fdb_xmlx := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_xs_thfjlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_thfjlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_xs_xkb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_xkb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_sfxs is null then new.fdb_sfxs := 1; end if;
    return new;
end $$;


--
-- Name: tb_xs_xkbxs_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_xkbxs_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_xsbz is null then new.fdb_xsbz := 0; end if;
    return new;
end $$;


--
-- Name: tb_xs_xsdjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_xsdjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fds_yybm is null then new.fds_yybm := ''; end if;
    if new.fds_xszt is null then new.fds_xszt := '0'; end if;
    if new.fds_hth is null then new.fds_hth := ''; end if;
    if new.fdb_shbz is null then new.fdb_shbz := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_xs_xsyfcb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_xsyfcb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_tcbs is null then new.fdb_tcbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_xs_yydjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_yydjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fds_yyzt is null then new.fds_yyzt := '0'; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_xs_zkkzb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_xs_zkkzb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_edit is null then new.fdb_edit := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_ckb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_ckb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_djysz_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_djysz_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_bm is null then new.fdn_bm := nextval(pg_get_serial_sequence('tb_zl_djysz', 'fdn_bm')); end if;
    return new;
end $$;


--
-- Name: tb_zl_dlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_dlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_tpbz is null then new.fdb_tpbz := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_zl_ejfyb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_ejfyb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_skbs is null then new.fdb_skbs := 0; end if;
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdn_zlj is null then new.fdn_zlj := 0; end if;
    if new.fdn_px is null then new.fdn_px := 999; end if;
    if new.fdb_tcbs is null then new.fdb_tcbs := 0; end if;
    if new.fdn_tcbl is null then new.fdn_tcbl := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_fczlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_fczlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_dypx is null then new.fdn_dypx := 0; end if;
    if new.fdn_lcpx is null then new.fdn_lcpx := 0; end if;
    if new.fdn_fhpx is null then new.fdn_fhpx := 0; end if;
    if new.fdn_tnmj is null then new.fdn_tnmj := 0; end if;
    if new.fdn_gtmj is null then new.fdn_gtmj := 0; end if;
    if new.fdn_gtxs is null then new.fdn_gtxs := 0; end if;
    if new.fdn_symj is null then new.fdn_symj := 0; end if;
    if new.fdn_jzmj is null then new.fdn_jzmj := 0; end if;
    if new.fdn_xsmj is null then new.fdn_xsmj := 0; end if;
    if new.fdn_cqmj is null then new.fdn_cqmj := 0; end if;
    if new.fdn_fsmj is null then new.fdn_fsmj := 0; end if;
    if new.fdn_fscqmj is null then new.fdn_fscqmj := 0; end if;
    if new.fdn_djdj is null then new.fdn_djdj := 0; end if;
    if new.fdn_djzj is null then new.fdn_djzj := 0; end if;
    if new.fdn_mjdj is null then new.fdn_mjdj := 0; end if;
    if new.fdn_mjzj is null then new.fdn_mjzj := 0; end if;
    if new.fdn_fsdjdj is null then new.fdn_fsdjdj := 0; end if;
    if new.fdn_fsdjzj is null then new.fdn_fsdjzj := 0; end if;
    if new.fdn_fsmjdj is null then new.fdn_fsmjdj := 0; end if;
    if new.fdn_fsmjzj is null then new.fdn_fsmjzj := 0; end if;
    if new.fds_fczt is null then new.fds_fczt := '0'; end if;
    if new.fds_ffzt is null then new.fds_ffzt := '0'; end if;
    if new.fds_xsdjh is null then new.fds_xsdjh := ''; end if;
    if new.fdn_tcbl is null then new.fdn_tcbl := 0; end if;
    if new.fdn_fjtcbl is null then new.fdn_fjtcbl := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_zl_fhgzb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_fhgzb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_pxbs is null then new.fdb_pxbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_zl_fkfsb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_fkfsb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_fksjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_fksjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scfs is null then new.fdb_scfs := 0; end if;
    if new.fdb_nbaj is null then new.fdb_nbaj := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_fksjmb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_fksjmb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fds_id is null then new.fds_id := nextval(pg_get_serial_sequence('tb_zl_fksjmb', 'fds_id')); end if;
    if new.fdb_scfs is null then new.fdb_scfs := 0; end if;
    if new.fdn_jgdw is null then new.fdn_jgdw := '1'; end if;
    if new.fds_gsbm is null then new.fds_gsbm := '0'; end if;
    if new.fdb_nbaj is null then new.fdb_nbaj := 0; end if;
    if new.fdn_zjnl is null then new.fdn_zjnl := 0; end if;
    if new.fdn_ajqs is null then new.fdn_ajqs := 0; end if;
    if new.fdn_qje is null then new.fdn_qje := 0; end if;
    if new.fdn_hje is null then new.fdn_hje := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_ggxxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_ggxxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_gslxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_gslxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_ajbs is null then new.fdb_ajbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_hxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_hxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_zl_jgjlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_jgjlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdb_sxbs is null then new.fdb_sxbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_khzhb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_khzhb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_qssjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_qssjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_tpzlb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_tpzlb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    return new;
end $$;


--
-- Name: tb_zl_wylxb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_wylxb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdn_wxjj is null then new.fdn_wxjj := 0; end if;
    if new.fdb_fdgm is null then new.fdb_fdgm := 0; end if;
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdn_qsbl is null then new.fdn_qsbl := 0; end if;
    if new.fdn_djf is null then new.fdn_djf := 0; end if;
    if new.fdn_gtzf is null then new.fdn_gtzf := 0; end if;
    if new.fdn_gyrf is null then new.fdn_gyrf := 0; end if;
    if new.fdn_wxjs is null then new.fdn_wxjs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_xmb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_xmb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_scbs is null then new.fdb_scbs := 0; end if;
    if new.fdd_srsj is null then new.fdd_srsj := date_trunc('second', statement_timestamp()::timestamp); end if;
    if new.fdn_djqz is null then new.fdn_djqz := 2; end if;
    if new.fdn_zjqz is null then new.fdn_zjqz := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_yjfyb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_yjfyb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_csbs is null then new.fdb_csbs := 0; end if;
    if new.fds_scbs is null then new.fds_scbs := 0; end if;
    return new;
end $$;


--
-- Name: tb_zl_ysdjb_defaults(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tb_zl_ysdjb_defaults() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if new.fdb_sybs is null then new.fdb_sybs := 0; end if;
    return new;
end $$;


--
-- Name: unsigned_contract_follows_buyer(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.unsigned_contract_follows_buyer() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if current_setting('rule.unsigned_contract_follows_buyer', true) = 'running' then return new; end if;
    perform set_config('rule.unsigned_contract_follows_buyer', 'running', true);
    update tb_xs_htb set fds_khbm = new.fds_khbm, fds_ht36 = (select fds_khmc from tb_kh_khzlb where fds_khbm = new.fds_khbm) where fds_xsdjh = new.fds_xsdjh;
    perform set_config('rule.unsigned_contract_follows_buyer', '', true);
    return new;
end $$;


--
-- Name: withdrawn_line_takes_no_money(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.withdrawn_line_takes_no_money() RETURNS trigger
    LANGUAGE plpgsql
    SET enable_seqscan TO 'off'
    SET jit TO 'off'
    AS $$
begin
    if (exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_sjbm and fdb_scbs <> 0) and not exists (select 1 from tb_cw_skzd where fds_sklsh = new.fds_sklsh and fds_sjzt <> '0')) then raise exception using message = '该款项已被删除，不能收款！'; end if;
    return new;
end $$;


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: cyhopl_schema; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.cyhopl_schema (
    version integer NOT NULL
);


--
-- Name: czqxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.czqxb (
    czybh character varying(16) NOT NULL COLLATE pg_catalog."C",
    qx_id character varying(20) NOT NULL COLLATE pg_catalog."C",
    isgroup character varying(1) COLLATE pg_catalog."C"
);


--
-- Name: TABLE czqxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.czqxb IS 'The oldest rights on modules, and who shares a group''s.';


--
-- Name: COLUMN czqxb.czybh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.czqxb.czybh IS 'operator or group';


--
-- Name: COLUMN czqxb.qx_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.czqxb.qx_id IS 'module, or the group that he is a member of';


--
-- Name: COLUMN czqxb.isgroup; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.czqxb.isgroup IS '1: a membership';


--
-- Name: mk_power; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.mk_power (
    user_id character varying(16) NOT NULL COLLATE pg_catalog."C",
    mk_id character varying(20) NOT NULL COLLATE pg_catalog."C",
    group_id character varying(20) COLLATE pg_catalog."C",
    user_power character varying(1) COLLATE pg_catalog."C",
    fdb_gzbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE mk_power; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.mk_power IS 'The modules that an operator may put on the workstation from their captions.';


--
-- Name: COLUMN mk_power.user_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.mk_power.user_id IS 'operator';


--
-- Name: COLUMN mk_power.mk_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.mk_power.mk_id IS 'module';


--
-- Name: COLUMN mk_power.group_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.mk_power.group_id IS 'the module''s group';


--
-- Name: COLUMN mk_power.user_power; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.mk_power.user_power IS 'T when granted';


--
-- Name: COLUMN mk_power.fdb_gzbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.mk_power.fdb_gzbs IS 'on the workstation';


--
-- Name: tb_cw_entrykm; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_entrykm (
    fds_ejfybm character varying(9) NOT NULL COLLATE pg_catalog."C",
    fds_jsfs character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_fymc character varying(40) COLLATE pg_catalog."C",
    fds_kmbm character varying(30) COLLATE pg_catalog."C",
    fds_kmmc character varying(40) COLLATE pg_catalog."C",
    fds_dfkm character varying(30) COLLATE pg_catalog."C",
    fds_dfmc character varying(40) COLLATE pg_catalog."C",
    fds_lx character varying(4) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_cw_entrykm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_entrykm IS 'The accounts that each fee item and settlement method is booked to.';


--
-- Name: COLUMN tb_cw_entrykm.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_ejfybm IS 'fee item';


--
-- Name: COLUMN tb_cw_entrykm.fds_jsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_jsfs IS 'settlement method';


--
-- Name: COLUMN tb_cw_entrykm.fds_fymc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_fymc IS 'the fee''s name in the package';


--
-- Name: COLUMN tb_cw_entrykm.fds_kmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_kmbm IS 'account';


--
-- Name: COLUMN tb_cw_entrykm.fds_kmmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_kmmc IS 'name of the account';


--
-- Name: COLUMN tb_cw_entrykm.fds_dfkm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_dfkm IS 'contra account';


--
-- Name: COLUMN tb_cw_entrykm.fds_dfmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_dfmc IS 'name of the contra account';


--
-- Name: COLUMN tb_cw_entrykm.fds_lx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_entrykm.fds_lx IS 'package';


--
-- Name: tb_cw_jdpz; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_jdpz (
    fdate character varying(10) COLLATE pg_catalog."C",
    fyear integer,
    fperiod integer,
    fgroupid character varying(10) COLLATE pg_catalog."C",
    fnumber integer,
    faccountnum character varying(30) COLLATE pg_catalog."C",
    faccountname character varying(40) COLLATE pg_catalog."C",
    fcurrencynum character varying(3) COLLATE pg_catalog."C",
    fcurrencyname character varying(8) COLLATE pg_catalog."C",
    famountfor numeric(18,2),
    fdebit numeric(18,2),
    fcredit numeric(18,2),
    fpreparerid character varying(20) COLLATE pg_catalog."C",
    fcheckerid character varying(10) COLLATE pg_catalog."C",
    fapproveid character varying(10) COLLATE pg_catalog."C",
    fcashierid character varying(10) COLLATE pg_catalog."C",
    fhandler character varying(10) COLLATE pg_catalog."C",
    fsettletypeid character varying(10) COLLATE pg_catalog."C",
    fsettleno character varying(10) COLLATE pg_catalog."C",
    fexplanation character varying(40) COLLATE pg_catalog."C",
    fquantity character varying(10) COLLATE pg_catalog."C",
    fmeasureunitid character varying(10) COLLATE pg_catalog."C",
    funitprice character varying(10) COLLATE pg_catalog."C",
    freference character varying(10) COLLATE pg_catalog."C",
    ftransdate character varying(10) COLLATE pg_catalog."C",
    ftransno character varying(10) COLLATE pg_catalog."C",
    fattachments integer,
    fserialnum integer,
    fobjectname character varying(10) COLLATE pg_catalog."C",
    fparameter character varying(10) COLLATE pg_catalog."C",
    fexchangerate character varying(10) COLLATE pg_catalog."C",
    fentryid integer,
    fitem character varying(100) COLLATE pg_catalog."C",
    fposted integer,
    finternalind character varying(10) COLLATE pg_catalog."C",
    fcashflow character varying(10) COLLATE pg_catalog."C",
    fdn_xh integer NOT NULL
);


--
-- Name: TABLE tb_cw_jdpz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_jdpz IS 'The voucher entries of the last export, in the columns of the exported workbook.';


--
-- Name: COLUMN tb_cw_jdpz.fdate; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fdate IS 'date';


--
-- Name: COLUMN tb_cw_jdpz.fyear; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fyear IS 'accounting year';


--
-- Name: COLUMN tb_cw_jdpz.fperiod; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fperiod IS 'accounting period';


--
-- Name: COLUMN tb_cw_jdpz.fgroupid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fgroupid IS 'voucher type';


--
-- Name: COLUMN tb_cw_jdpz.fnumber; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fnumber IS 'voucher number';


--
-- Name: COLUMN tb_cw_jdpz.faccountnum; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.faccountnum IS 'account';


--
-- Name: COLUMN tb_cw_jdpz.faccountname; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.faccountname IS 'name of the account';


--
-- Name: COLUMN tb_cw_jdpz.fcurrencynum; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fcurrencynum IS 'currency';


--
-- Name: COLUMN tb_cw_jdpz.fcurrencyname; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fcurrencyname IS 'name of the currency';


--
-- Name: COLUMN tb_cw_jdpz.famountfor; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.famountfor IS 'amount';


--
-- Name: COLUMN tb_cw_jdpz.fdebit; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fdebit IS 'debit';


--
-- Name: COLUMN tb_cw_jdpz.fcredit; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fcredit IS 'credit';


--
-- Name: COLUMN tb_cw_jdpz.fpreparerid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fpreparerid IS 'prepared by';


--
-- Name: COLUMN tb_cw_jdpz.fcheckerid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fcheckerid IS 'checked by';


--
-- Name: COLUMN tb_cw_jdpz.fapproveid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fapproveid IS 'approved by';


--
-- Name: COLUMN tb_cw_jdpz.fcashierid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fcashierid IS 'cashier';


--
-- Name: COLUMN tb_cw_jdpz.fhandler; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fhandler IS 'handled by';


--
-- Name: COLUMN tb_cw_jdpz.fsettletypeid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fsettletypeid IS 'settlement method';


--
-- Name: COLUMN tb_cw_jdpz.fsettleno; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fsettleno IS 'settlement number';


--
-- Name: COLUMN tb_cw_jdpz.fexplanation; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fexplanation IS 'summary';


--
-- Name: COLUMN tb_cw_jdpz.fquantity; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fquantity IS 'quantity';


--
-- Name: COLUMN tb_cw_jdpz.fmeasureunitid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fmeasureunitid IS 'unit of measure';


--
-- Name: COLUMN tb_cw_jdpz.funitprice; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.funitprice IS 'unit price';


--
-- Name: COLUMN tb_cw_jdpz.freference; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.freference IS 'reference';


--
-- Name: COLUMN tb_cw_jdpz.ftransdate; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.ftransdate IS 'date of the transaction';


--
-- Name: COLUMN tb_cw_jdpz.ftransno; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.ftransno IS 'number of the transaction';


--
-- Name: COLUMN tb_cw_jdpz.fattachments; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fattachments IS 'attachments';


--
-- Name: COLUMN tb_cw_jdpz.fserialnum; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fserialnum IS 'serial of the voucher';


--
-- Name: COLUMN tb_cw_jdpz.fobjectname; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fobjectname IS 'originating module';


--
-- Name: COLUMN tb_cw_jdpz.fparameter; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fparameter IS 'its parameter';


--
-- Name: COLUMN tb_cw_jdpz.fexchangerate; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fexchangerate IS 'exchange rate';


--
-- Name: COLUMN tb_cw_jdpz.fentryid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fentryid IS '0 debit entry, 1 credit entry';


--
-- Name: COLUMN tb_cw_jdpz.fitem; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fitem IS 'customer item';


--
-- Name: COLUMN tb_cw_jdpz.fposted; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fposted IS 'posted';


--
-- Name: COLUMN tb_cw_jdpz.finternalind; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.finternalind IS 'internal mark';


--
-- Name: COLUMN tb_cw_jdpz.fcashflow; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fcashflow IS 'cash flow';


--
-- Name: COLUMN tb_cw_jdpz.fdn_xh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jdpz.fdn_xh IS 'order of writing; not exported';


--
-- Name: tb_cw_jdpz_fdn_xh_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_cw_jdpz ALTER COLUMN fdn_xh ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_cw_jdpz_fdn_xh_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_cw_jkdcb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_jkdcb (
    fds_sklsh character varying(30) NOT NULL COLLATE pg_catalog."C",
    fdd_dcrq timestamp(0) without time zone,
    fds_dcbh character varying(20) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_cw_jkdcb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_jkdcb IS 'Receipts that have been exported.';


--
-- Name: COLUMN tb_cw_jkdcb.fds_sklsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jkdcb.fds_sklsh IS 'receipt';


--
-- Name: COLUMN tb_cw_jkdcb.fdd_dcrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jkdcb.fdd_dcrq IS 'time of the first export';


--
-- Name: COLUMN tb_cw_jkdcb.fds_dcbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jkdcb.fds_dcbh IS 'number of the export';


--
-- Name: tb_cw_jsmxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_jsmxb (
    fds_jsmxbm character varying(15) NOT NULL COLLATE pg_catalog."C",
    fds_sklsh character varying(10) COLLATE pg_catalog."C",
    fds_skmxbm character varying(13) COLLATE pg_catalog."C",
    fds_sjbm character varying(13) COLLATE pg_catalog."C",
    fds_ejfybm character varying(9) COLLATE pg_catalog."C",
    fds_jsfs character varying(6) COLLATE pg_catalog."C",
    fdn_jsje numeric(18,2),
    fds_pzh character varying(30) COLLATE pg_catalog."C",
    fds_zrlsh character varying(10) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_cw_jsmxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_jsmxb IS 'Settlements: how each receipt line was paid.';


--
-- Name: COLUMN tb_cw_jsmxb.fds_jsmxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_jsmxbm IS 'receipt line and two digits';


--
-- Name: COLUMN tb_cw_jsmxb.fds_sklsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_sklsh IS 'receipt';


--
-- Name: COLUMN tb_cw_jsmxb.fds_skmxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_skmxbm IS 'receipt line';


--
-- Name: COLUMN tb_cw_jsmxb.fds_sjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_sjbm IS 'schedule line';


--
-- Name: COLUMN tb_cw_jsmxb.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_ejfybm IS 'fee item';


--
-- Name: COLUMN tb_cw_jsmxb.fds_jsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_jsfs IS 'method (dictionary 020)';


--
-- Name: COLUMN tb_cw_jsmxb.fdn_jsje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fdn_jsje IS 'amount';


--
-- Name: COLUMN tb_cw_jsmxb.fds_pzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_pzh IS 'voucher number';


--
-- Name: COLUMN tb_cw_jsmxb.fds_zrlsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_zrlsh IS 'the other receipt of a transfer';


--
-- Name: COLUMN tb_cw_jsmxb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_cw_jsmxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_cw_jsmxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_jsmxb.fds_ywdbm IS 'business site';


--
-- Name: tb_cw_sjglb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_sjglb (
    fds_lybm character varying(15) NOT NULL COLLATE pg_catalog."C",
    fds_lybh character varying(15) COLLATE pg_catalog."C",
    fds_kshm character varying(10) COLLATE pg_catalog."C",
    fds_jshm character varying(10) COLLATE pg_catalog."C",
    fds_dqph character varying(10) COLLATE pg_catalog."C",
    fds_lyr character varying(8) COLLATE pg_catalog."C",
    fds_pjlx character varying(1) COLLATE pg_catalog."C",
    fdb_lylx integer DEFAULT 0 NOT NULL,
    fdb_qybs integer DEFAULT 0 NOT NULL,
    fdd_lryr timestamp(0) without time zone,
    fdd_qysj timestamp(0) without time zone,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_cw_sjglb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_sjglb IS 'Receipt books.';


--
-- Name: COLUMN tb_cw_sjglb.fds_lybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_lybm IS 'site, year and four digits';


--
-- Name: COLUMN tb_cw_sjglb.fds_lybh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_lybh IS 'number shown to users';


--
-- Name: COLUMN tb_cw_sjglb.fds_kshm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_kshm IS 'first number';


--
-- Name: COLUMN tb_cw_sjglb.fds_jshm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_jshm IS 'last number';


--
-- Name: COLUMN tb_cw_sjglb.fds_dqph; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_dqph IS 'next number';


--
-- Name: COLUMN tb_cw_sjglb.fds_lyr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_lyr IS 'holder: a department or an operator';


--
-- Name: COLUMN tb_cw_sjglb.fds_pjlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_pjlx IS '0 receipts, 1 invoices';


--
-- Name: COLUMN tb_cw_sjglb.fdb_lylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fdb_lylx IS 'held by a person, not a department';


--
-- Name: COLUMN tb_cw_sjglb.fdb_qybs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fdb_qybs IS 'enabled';


--
-- Name: COLUMN tb_cw_sjglb.fdd_lryr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fdd_lryr IS 'time of issue';


--
-- Name: COLUMN tb_cw_sjglb.fdd_qysj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fdd_qysj IS 'time of enabling';


--
-- Name: COLUMN tb_cw_sjglb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_cw_sjglb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_czybm IS 'operator who issued it';


--
-- Name: COLUMN tb_cw_sjglb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_cw_sjglb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_sjglb.fdb_scbs IS 'returned';


--
-- Name: tb_cw_skjksz; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_skjksz (
    fds_ywdbm character varying(3) NOT NULL COLLATE pg_catalog."C",
    fds_zth character varying(30) COLLATE pg_catalog."C",
    fds_gsbh character varying(10) COLLATE pg_catalog."C",
    fds_gsm character varying(50) COLLATE pg_catalog."C",
    fdn_kjn integer,
    fdn_kjqj integer
);


--
-- Name: TABLE tb_cw_skjksz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_skjksz IS 'Settings of the export to the accounting package.';


--
-- Name: COLUMN tb_cw_skjksz.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skjksz.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_cw_skjksz.fds_zth; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skjksz.fds_zth IS 'account set';


--
-- Name: COLUMN tb_cw_skjksz.fds_gsbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skjksz.fds_gsbh IS 'voucher type';


--
-- Name: COLUMN tb_cw_skjksz.fds_gsm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skjksz.fds_gsm IS 'company';


--
-- Name: COLUMN tb_cw_skjksz.fdn_kjn; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skjksz.fdn_kjn IS 'accounting year';


--
-- Name: COLUMN tb_cw_skjksz.fdn_kjqj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skjksz.fdn_kjqj IS 'accounting period';


--
-- Name: tb_cw_skmx; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_skmx (
    fds_skmxbm character varying(13) NOT NULL COLLATE pg_catalog."C",
    fds_sklsh character varying(10) COLLATE pg_catalog."C",
    fds_sjbm character varying(13) COLLATE pg_catalog."C",
    fdn_mxje numeric(18,2),
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_ejfybm character varying(9) COLLATE pg_catalog."C",
    fds_skzy character varying(30) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_cw_skmx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_skmx IS 'Receipt lines: what a receipt pays on each schedule line.';


--
-- Name: COLUMN tb_cw_skmx.fds_skmxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fds_skmxbm IS 'receipt and three digits';


--
-- Name: COLUMN tb_cw_skmx.fds_sklsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fds_sklsh IS 'receipt';


--
-- Name: COLUMN tb_cw_skmx.fds_sjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fds_sjbm IS 'schedule line';


--
-- Name: COLUMN tb_cw_skmx.fdn_mxje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fdn_mxje IS 'amount';


--
-- Name: COLUMN tb_cw_skmx.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_cw_skmx.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fds_ejfybm IS 'fee item';


--
-- Name: COLUMN tb_cw_skmx.fds_skzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skmx.fds_skzy IS 'summary';


--
-- Name: tb_cw_skzd; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_cw_skzd (
    fds_sklsh character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_sjh character varying(20) COLLATE pg_catalog."C",
    fds_sklx character varying(1) COLLATE pg_catalog."C",
    fds_djbh character varying(10) COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_khmc character varying(50) COLLATE pg_catalog."C",
    fds_fcbm character varying(50) COLLATE pg_catalog."C",
    fds_fjh character varying(30) COLLATE pg_catalog."C",
    fds_hth character varying(20) DEFAULT ''::character varying NOT NULL COLLATE pg_catalog."C",
    fds_fkbz character varying(6) COLLATE pg_catalog."C",
    fdn_bzln numeric(18,3),
    fdn_yfje numeric(18,2),
    fdn_skje numeric(18,2),
    fdn_ybje numeric(18,2),
    fds_sjzt character varying(1) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_tflsh character varying(10) DEFAULT ''::character varying NOT NULL COLLATE pg_catalog."C",
    fds_hplsh character varying(10) COLLATE pg_catalog."C",
    fdd_sfrq timestamp(0) without time zone,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_lx character varying(1) COLLATE pg_catalog."C",
    fds_bz character varying(100) COLLATE pg_catalog."C",
    fds_xsybm character varying(8) COLLATE pg_catalog."C",
    fds_jszy character varying(100) COLLATE pg_catalog."C",
    fds_fyzy character varying(100) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_jylx character varying(1) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_cw_skzd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_cw_skzd IS 'Receipts. None is ever changed: a refund or a void is a further receipt with the amounts negated.';


--
-- Name: COLUMN tb_cw_skzd.fds_sklsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_sklsh IS 'E and nine digits';


--
-- Name: COLUMN tb_cw_skzd.fds_sjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_sjh IS 'number printed on the form';


--
-- Name: COLUMN tb_cw_skzd.fds_sklx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_sklx IS 'B membership, C reservation, D sale';


--
-- Name: COLUMN tb_cw_skzd.fds_djbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_djbh IS 'deal';


--
-- Name: COLUMN tb_cw_skzd.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_cw_skzd.fds_khmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_khmc IS 'the customer''s name';


--
-- Name: COLUMN tb_cw_skzd.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_fcbm IS 'unit of a sale';


--
-- Name: COLUMN tb_cw_skzd.fds_fjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_fjh IS 'room, reservation or card number';


--
-- Name: COLUMN tb_cw_skzd.fds_hth; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_hth IS 'contract number of the sale';


--
-- Name: COLUMN tb_cw_skzd.fds_fkbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_fkbz IS 'currency';


--
-- Name: COLUMN tb_cw_skzd.fdn_bzln; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fdn_bzln IS 'exchange rate';


--
-- Name: COLUMN tb_cw_skzd.fdn_yfje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fdn_yfje IS 'sum of its lines';


--
-- Name: COLUMN tb_cw_skzd.fdn_skje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fdn_skje IS 'amount received: that sum, rounded';


--
-- Name: COLUMN tb_cw_skzd.fdn_ybje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fdn_ybje IS 'amount in the currency paid';


--
-- Name: COLUMN tb_cw_skzd.fds_sjzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_sjzt IS '0 valid, 1 refund, 2 void';


--
-- Name: COLUMN tb_cw_skzd.fds_tflsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_tflsh IS 'the receipt that it reverses';


--
-- Name: COLUMN tb_cw_skzd.fds_hplsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_hplsh IS 'the receipt that it replaces';


--
-- Name: COLUMN tb_cw_skzd.fdd_sfrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fdd_sfrq IS 'day of payment';


--
-- Name: COLUMN tb_cw_skzd.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_cw_skzd.fds_lx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_lx IS '0 receipt, 1 invoice';


--
-- Name: COLUMN tb_cw_skzd.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_cw_skzd.fds_xsybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_xsybm IS 'salesman';


--
-- Name: COLUMN tb_cw_skzd.fds_jszy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_jszy IS 'summary of the settlements';


--
-- Name: COLUMN tb_cw_skzd.fds_fyzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_fyzy IS 'summary of the fees';


--
-- Name: COLUMN tb_cw_skzd.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_czybm IS 'cashier';


--
-- Name: COLUMN tb_cw_skzd.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_cw_skzd.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_cw_skzd.fds_jylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_cw_skzd.fds_jylx IS 'type of transaction';


--
-- Name: tb_gy_czyb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_czyb (
    fds_czybm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_czybh character varying(8) COLLATE pg_catalog."C",
    fds_czyxm character varying(16) COLLATE pg_catalog."C",
    fds_pass character varying(128) COLLATE pg_catalog."C",
    fds_dqph character varying(12) COLLATE pg_catalog."C",
    fds_jsph character varying(12) COLLATE pg_catalog."C",
    fds_bmbm character varying(6) COLLATE pg_catalog."C",
    fds_zjm character varying(8) COLLATE pg_catalog."C",
    fds_ygxb character varying(6) COLLATE pg_catalog."C",
    fdd_csrq timestamp(0) without time zone,
    fds_sfzh character varying(30) COLLATE pg_catalog."C",
    fds_mzbm character varying(6) COLLATE pg_catalog."C",
    fds_jgbm character varying(6) COLLATE pg_catalog."C",
    fds_jtzz character varying(60) COLLATE pg_catalog."C",
    fds_lxdh character varying(50) COLLATE pg_catalog."C",
    fds_zwbm character varying(6) COLLATE pg_catalog."C",
    fds_whcd character varying(6) COLLATE pg_catalog."C",
    fds_bz character varying(50) COLLATE pg_catalog."C",
    fdb_gzz integer DEFAULT 0 NOT NULL,
    fds_gzzbm character varying(8) COLLATE pg_catalog."C",
    fdb_xsy integer DEFAULT 0 NOT NULL,
    fdb_ztbz integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_scsj timestamp(0) without time zone,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_czy integer DEFAULT 0 NOT NULL,
    fdb_ckqx integer DEFAULT 0 NOT NULL,
    fdn_tqts integer,
    fdb_ckts integer DEFAULT 0 NOT NULL,
    fdn_yhbl numeric(18,2),
    fdn_yhje numeric(18,2),
    fdb_zkqx integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_czyb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_czyb IS 'Staff, operators and work groups.';


--
-- Name: COLUMN tb_gy_czyb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_czybm IS 'site and five digits; 00000000 is the super user';


--
-- Name: COLUMN tb_gy_czyb.fds_czybh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_czybh IS 'staff number, typed at login';


--
-- Name: COLUMN tb_gy_czyb.fds_czyxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_czyxm IS 'name';


--
-- Name: COLUMN tb_gy_czyb.fds_pass; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_pass IS 'password hash; empty when none is set';


--
-- Name: COLUMN tb_gy_czyb.fds_dqph; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_dqph IS 'current receipt number';


--
-- Name: COLUMN tb_gy_czyb.fds_jsph; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_jsph IS 'last receipt number of the range';


--
-- Name: COLUMN tb_gy_czyb.fds_bmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_bmbm IS 'department (dictionary 066)';


--
-- Name: COLUMN tb_gy_czyb.fds_zjm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_zjm IS 'pinyin initials';


--
-- Name: COLUMN tb_gy_czyb.fds_ygxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_ygxb IS 'sex';


--
-- Name: COLUMN tb_gy_czyb.fdd_csrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdd_csrq IS 'date of birth';


--
-- Name: COLUMN tb_gy_czyb.fds_sfzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_sfzh IS 'identity card number';


--
-- Name: COLUMN tb_gy_czyb.fds_mzbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_mzbm IS 'ethnic group (dictionary 067)';


--
-- Name: COLUMN tb_gy_czyb.fds_jgbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_jgbm IS 'native place (dictionary 017)';


--
-- Name: COLUMN tb_gy_czyb.fds_jtzz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_jtzz IS 'home address';


--
-- Name: COLUMN tb_gy_czyb.fds_lxdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_lxdh IS 'telephone';


--
-- Name: COLUMN tb_gy_czyb.fds_zwbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_zwbm IS 'position (dictionary 011)';


--
-- Name: COLUMN tb_gy_czyb.fds_whcd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_whcd IS 'education (dictionary 008)';


--
-- Name: COLUMN tb_gy_czyb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_gy_czyb.fdb_gzz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_gzz IS 'a work group, not a person';


--
-- Name: COLUMN tb_gy_czyb.fds_gzzbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_gzzbm IS 'work group whose rights the person has';


--
-- Name: COLUMN tb_gy_czyb.fdb_xsy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_xsy IS 'is a salesman';


--
-- Name: COLUMN tb_gy_czyb.fdb_ztbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_ztbz IS 'has left';


--
-- Name: COLUMN tb_gy_czyb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_gy_czyb.fdd_scsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdd_scsj IS 'time of deletion';


--
-- Name: COLUMN tb_gy_czyb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_gy_czyb.fdb_czy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_czy IS 'may log in';


--
-- Name: COLUMN tb_gy_czyb.fdb_ckqx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_ckqx IS 'sees only his own records';


--
-- Name: COLUMN tb_gy_czyb.fdn_tqts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdn_tqts IS 'days ahead for the payment reminder';


--
-- Name: COLUMN tb_gy_czyb.fdb_ckts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_ckts IS 'show the reminder after login';


--
-- Name: COLUMN tb_gy_czyb.fdn_yhbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdn_yhbl IS 'discount, percent';


--
-- Name: COLUMN tb_gy_czyb.fdn_yhje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdn_yhje IS 'discount amount';


--
-- Name: COLUMN tb_gy_czyb.fdb_zkqx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_czyb.fdb_zkqx IS 'may grant discounts';


--
-- Name: tb_kh_khzlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_khzlb (
    fds_khbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_ywy character varying(8) COLLATE pg_catalog."C",
    fds_khbh character varying(8) COLLATE pg_catalog."C",
    fds_khmc character varying(50) COLLATE pg_catalog."C",
    fds_zjm character varying(15) COLLATE pg_catalog."C",
    fdb_khxb integer DEFAULT 0 NOT NULL,
    fds_zjh character varying(30) COLLATE pg_catalog."C",
    fds_lxdh character varying(60) COLLATE pg_catalog."C",
    fds_sjhm character varying(15) COLLATE pg_catalog."C",
    fds_czhm character varying(30) COLLATE pg_catalog."C",
    fds_dq character varying(6) COLLATE pg_catalog."C",
    fds_txdz character varying(50) COLLATE pg_catalog."C",
    fds_yzbm character varying(50) COLLATE pg_catalog."C",
    fds_gzdw character varying(50) COLLATE pg_catalog."C",
    fds_szbm character varying(6) COLLATE pg_catalog."C",
    fds_zwbm character varying(6) COLLATE pg_catalog."C",
    fds_khly character varying(6) COLLATE pg_catalog."C",
    fds_khlx character varying(6) COLLATE pg_catalog."C",
    fds_zybm character varying(6) COLLATE pg_catalog."C",
    fds_nld character varying(6) COLLATE pg_catalog."C",
    fds_khzt character varying(6) COLLATE pg_catalog."C",
    fds_zyyt character varying(6) COLLATE pg_catalog."C",
    fds_grzy character varying(30) COLLATE pg_catalog."C",
    fds_gryx character varying(30) COLLATE pg_catalog."C",
    fds_bz character varying(70) COLLATE pg_catalog."C",
    fds_khxz character varying(6) COLLATE pg_catalog."C",
    fdd_csrq timestamp(0) without time zone,
    fds_jgbm character varying(6) COLLATE pg_catalog."C",
    fds_hf character varying(6) COLLATE pg_catalog."C",
    fds_jtjg character varying(6) COLLATE pg_catalog."C",
    fds_nsr character varying(6) COLLATE pg_catalog."C",
    fds_xlbm character varying(6) COLLATE pg_catalog."C",
    fdn_khsg numeric(18,2),
    fdn_khtz numeric(18,2),
    fds_tztk character varying(30) COLLATE pg_catalog."C",
    fds_zxd character varying(6) COLLATE pg_catalog."C",
    fds_zar character varying(30) COLLATE pg_catalog."C",
    fds_xqah character varying(30) COLLATE pg_catalog."C",
    fds_ysxg character varying(30) COLLATE pg_catalog."C",
    fds_xayd character varying(30) COLLATE pg_catalog."C",
    fds_xaht character varying(30) COLLATE pg_catalog."C",
    fds_jwht character varying(30) COLLATE pg_catalog."C",
    fds_rsjl character varying(50) COLLATE pg_catalog."C",
    fds_cstd character varying(6) COLLATE pg_catalog."C",
    fds_dqjh character varying(50) COLLATE pg_catalog."C",
    fds_zqjh character varying(50) COLLATE pg_catalog."C",
    fds_cqjh character varying(50) COLLATE pg_catalog."C",
    fds_jtzz character varying(50) COLLATE pg_catalog."C",
    fds_zzyb character varying(10) COLLATE pg_catalog."C",
    fdb_gkbz integer DEFAULT 0 NOT NULL,
    fds_zt character varying(1) COLLATE pg_catalog."C",
    fds_cjczy character varying(8) COLLATE pg_catalog."C",
    fdd_cjsj timestamp(0) without time zone,
    fds_xgczy character varying(8) COLLATE pg_catalog."C",
    fdd_xgsj timestamp(0) without time zone,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_lxr character varying(20) COLLATE pg_catalog."C",
    fds_bgdh character varying(50) COLLATE pg_catalog."C",
    fds_zzdh character varying(50) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_gsxm character varying(30) COLLATE pg_catalog."C",
    fds_hdbm character varying(9) COLLATE pg_catalog."C",
    fdb_lskh integer DEFAULT 0 NOT NULL,
    fds_ylzt character varying(1) COLLATE pg_catalog."C",
    fds_cjbs character varying(1) COLLATE pg_catalog."C",
    fds_chhm character varying(50) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_khzlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_khzlb IS 'Customers.';


--
-- Name: COLUMN tb_kh_khzlb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khbm IS 'A and seven digits';


--
-- Name: COLUMN tb_kh_khzlb.fds_ywy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_ywy IS 'salesman';


--
-- Name: COLUMN tb_kh_khzlb.fds_khbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khbh IS 'number shown to users';


--
-- Name: COLUMN tb_kh_khzlb.fds_khmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khmc IS 'name';


--
-- Name: COLUMN tb_kh_khzlb.fds_zjm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zjm IS 'pinyin initials';


--
-- Name: COLUMN tb_kh_khzlb.fdb_khxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdb_khxb IS '0 male, 1 female';


--
-- Name: COLUMN tb_kh_khzlb.fds_zjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zjh IS 'identity document';


--
-- Name: COLUMN tb_kh_khzlb.fds_lxdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_lxdh IS 'telephone';


--
-- Name: COLUMN tb_kh_khzlb.fds_sjhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_sjhm IS 'mobile';


--
-- Name: COLUMN tb_kh_khzlb.fds_czhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_czhm IS 'fax';


--
-- Name: COLUMN tb_kh_khzlb.fds_dq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_dq IS 'region (dictionary 036)';


--
-- Name: COLUMN tb_kh_khzlb.fds_txdz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_txdz IS 'postal address';


--
-- Name: COLUMN tb_kh_khzlb.fds_yzbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_yzbm IS 'postcode';


--
-- Name: COLUMN tb_kh_khzlb.fds_gzdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_gzdw IS 'employer';


--
-- Name: COLUMN tb_kh_khzlb.fds_szbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_szbm IS 'department (dictionary 037)';


--
-- Name: COLUMN tb_kh_khzlb.fds_zwbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zwbm IS 'position (dictionary 011)';


--
-- Name: COLUMN tb_kh_khzlb.fds_khly; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khly IS 'source (dictionary 045)';


--
-- Name: COLUMN tb_kh_khzlb.fds_khlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khlx IS 'type (dictionary 048)';


--
-- Name: COLUMN tb_kh_khzlb.fds_zybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zybm IS 'occupation (dictionary 015)';


--
-- Name: COLUMN tb_kh_khzlb.fds_nld; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_nld IS 'age bracket (dictionary 043)';


--
-- Name: COLUMN tb_kh_khzlb.fds_khzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khzt IS 'status (dictionary 047)';


--
-- Name: COLUMN tb_kh_khzlb.fds_zyyt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zyyt IS 'motive for buying (dictionary 046)';


--
-- Name: COLUMN tb_kh_khzlb.fds_grzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_grzy IS 'web page';


--
-- Name: COLUMN tb_kh_khzlb.fds_gryx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_gryx IS 'e-mail';


--
-- Name: COLUMN tb_kh_khzlb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_kh_khzlb.fds_khxz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_khxz IS '个人 or 单位';


--
-- Name: COLUMN tb_kh_khzlb.fdd_csrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdd_csrq IS 'date of birth';


--
-- Name: COLUMN tb_kh_khzlb.fds_jgbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_jgbm IS 'native place (dictionary 017)';


--
-- Name: COLUMN tb_kh_khzlb.fds_hf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_hf IS '未婚 or 已婚';


--
-- Name: COLUMN tb_kh_khzlb.fds_jtjg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_jtjg IS 'family (dictionary 038)';


--
-- Name: COLUMN tb_kh_khzlb.fds_nsr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_nsr IS 'yearly income (dictionary 039)';


--
-- Name: COLUMN tb_kh_khzlb.fds_xlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_xlbm IS 'schooling (dictionary 040)';


--
-- Name: COLUMN tb_kh_khzlb.fdn_khsg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdn_khsg IS 'height';


--
-- Name: COLUMN tb_kh_khzlb.fdn_khtz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdn_khtz IS 'weight';


--
-- Name: COLUMN tb_kh_khzlb.fds_tztk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_tztk IS 'investments';


--
-- Name: COLUMN tb_kh_khzlb.fds_zxd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zxd IS 'credit standing (dictionary 013)';


--
-- Name: COLUMN tb_kh_khzlb.fds_zar; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zar IS 'dearest person';


--
-- Name: COLUMN tb_kh_khzlb.fds_xqah; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_xqah IS 'hobbies';


--
-- Name: COLUMN tb_kh_khzlb.fds_ysxg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_ysxg IS 'eating habits';


--
-- Name: COLUMN tb_kh_khzlb.fds_xayd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_xayd IS 'favourite sports';


--
-- Name: COLUMN tb_kh_khzlb.fds_xaht; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_xaht IS 'favourite topics';


--
-- Name: COLUMN tb_kh_khzlb.fds_jwht; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_jwht IS 'topics to avoid';


--
-- Name: COLUMN tb_kh_khzlb.fds_rsjl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_rsjl IS 'life history';


--
-- Name: COLUMN tb_kh_khzlb.fds_cstd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_cstd IS 'attitude (dictionary 049)';


--
-- Name: COLUMN tb_kh_khzlb.fds_dqjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_dqjh IS 'short-term plans';


--
-- Name: COLUMN tb_kh_khzlb.fds_zqjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zqjh IS 'medium-term plans';


--
-- Name: COLUMN tb_kh_khzlb.fds_cqjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_cqjh IS 'long-term plans';


--
-- Name: COLUMN tb_kh_khzlb.fds_jtzz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_jtzz IS 'home address';


--
-- Name: COLUMN tb_kh_khzlb.fds_zzyb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zzyb IS 'home postcode';


--
-- Name: COLUMN tb_kh_khzlb.fdb_gkbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdb_gkbz IS 'every salesman may see the customer';


--
-- Name: COLUMN tb_kh_khzlb.fds_zt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zt IS '0 potential, 1 sincere, 2 intending, 3 buyer, 4 former';


--
-- Name: COLUMN tb_kh_khzlb.fds_cjczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_cjczy IS 'operator who created it';


--
-- Name: COLUMN tb_kh_khzlb.fdd_cjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdd_cjsj IS 'time of creation';


--
-- Name: COLUMN tb_kh_khzlb.fds_xgczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_xgczy IS 'operator of the last change';


--
-- Name: COLUMN tb_kh_khzlb.fdd_xgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdd_xgsj IS 'time of the last change';


--
-- Name: COLUMN tb_kh_khzlb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_khzlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_khzlb.fds_lxr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_lxr IS 'contact person';


--
-- Name: COLUMN tb_kh_khzlb.fds_bgdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_bgdh IS 'office telephone';


--
-- Name: COLUMN tb_kh_khzlb.fds_zzdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_zzdh IS 'home telephone';


--
-- Name: COLUMN tb_kh_khzlb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_khzlb.fds_gsxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_gsxm IS 'project the customer is credited to';


--
-- Name: COLUMN tb_kh_khzlb.fds_hdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_hdbm IS 'event that brought the customer';


--
-- Name: COLUMN tb_kh_khzlb.fdb_lskh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fdb_lskh IS 'former customer';


--
-- Name: COLUMN tb_kh_khzlb.fds_ylzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_ylzt IS 'state at creation';


--
-- Name: COLUMN tb_kh_khzlb.fds_cjbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_cjbs IS 'standing, as the accounting export lists it';


--
-- Name: COLUMN tb_kh_khzlb.fds_chhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khzlb.fds_chhm IS 'club card number';


--
-- Name: tb_zl_ejfyb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_ejfyb (
    fds_ejfybm character varying(9) NOT NULL COLLATE pg_catalog."C",
    fds_yjfybm character varying(6) COLLATE pg_catalog."C",
    fds_ejfymc character varying(16) COLLATE pg_catalog."C",
    fds_fyzy character varying(30) COLLATE pg_catalog."C",
    fdb_skbs integer DEFAULT 0 NOT NULL,
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdn_zlj numeric(18,3) DEFAULT 0 NOT NULL,
    fds_bz character varying(30) COLLATE pg_catalog."C",
    fdn_px integer DEFAULT 999 NOT NULL,
    fdb_tcbs integer DEFAULT 0 NOT NULL,
    fdn_tcbl numeric(18,2) DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_ejfyb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_ejfyb IS 'Fee items.';


--
-- Name: COLUMN tb_zl_ejfyb.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fds_ejfybm IS 'fee type and three digits';


--
-- Name: COLUMN tb_zl_ejfyb.fds_yjfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fds_yjfybm IS 'fee type';


--
-- Name: COLUMN tb_zl_ejfyb.fds_ejfymc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fds_ejfymc IS 'name';


--
-- Name: COLUMN tb_zl_ejfyb.fds_fyzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fds_fyzy IS 'summary on receipts (a name from dictionary 070)';


--
-- Name: COLUMN tb_zl_ejfyb.fdb_skbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdb_skbs IS 'collection mark';


--
-- Name: COLUMN tb_zl_ejfyb.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_zl_ejfyb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_ejfyb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_ejfyb.fdn_zlj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdn_zlj IS 'late fee, per mille';


--
-- Name: COLUMN tb_zl_ejfyb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fds_bz IS 'label in lists; unique';


--
-- Name: COLUMN tb_zl_ejfyb.fdn_px; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdn_px IS 'position in lists';


--
-- Name: COLUMN tb_zl_ejfyb.fdb_tcbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdb_tcbs IS 'earns commission';


--
-- Name: COLUMN tb_zl_ejfyb.fdn_tcbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ejfyb.fdn_tcbl IS 'commission, per mille';


--
-- Name: tb_cw_yyjk; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.tb_cw_yyjk AS
 SELECT paid.fds_sklsh,
    (((2 * paid.place) - 1) + sides.side) AS "f59行号",
    paid.voucher_type AS "凭证类别",
    to_char((paid.fdd_sfrq)::timestamp without time zone, 'YYYY-MM-DD'::text) AS "制单日期",
    paid.summary AS "摘要",
        CASE
            WHEN (sides.side = 0) THEN paid.fds_dfkm
            ELSE paid.fds_kmbm
        END AS "科目编码",
        CASE
            WHEN (sides.side = 0) THEN paid.fdn_jsje
            ELSE (0)::numeric
        END AS "借方金额",
        CASE
            WHEN (sides.side = 1) THEN paid.fdn_jsje
            ELSE (0)::numeric
        END AS "贷方金额",
    paid.fds_khbh AS "客户编码",
    paid.fds_czyxm AS "制单人"
   FROM (( SELECT receipt.fds_sklsh,
            receipt.fdd_sfrq,
            settlement.fdn_jsje,
            subject.fds_kmbm,
            subject.fds_dfkm,
            COALESCE(settings.fds_gsbh, ''::character varying) AS voucher_type,
            customer.fds_khbh,
            cashier.fds_czyxm,
            (((((COALESCE(receipt.fds_khmc, ''::character varying))::text || ' '::text) || (COALESCE(receipt.fds_fjh, ''::character varying))::text) || ' '::text) || (COALESCE(subject.fds_fymc, fee.fds_ejfymc, ''::character varying))::text) AS summary,
            row_number() OVER (PARTITION BY receipt.fds_sklsh ORDER BY settlement.fds_jsmxbm NULLS FIRST) AS place
           FROM (((((((public.tb_cw_jsmxb settlement
             JOIN public.tb_cw_skmx line ON (((line.fds_skmxbm)::text = (settlement.fds_skmxbm)::text)))
             JOIN public.tb_cw_skzd receipt ON (((receipt.fds_sklsh)::text = (line.fds_sklsh)::text)))
             LEFT JOIN public.tb_zl_ejfyb fee ON (((fee.fds_ejfybm)::text = (line.fds_ejfybm)::text)))
             LEFT JOIN public.tb_cw_entrykm subject ON ((((subject.fds_ejfybm)::text = (line.fds_ejfybm)::text) AND ((subject.fds_jsfs)::text = (settlement.fds_jsfs)::text))))
             LEFT JOIN public.tb_cw_skjksz settings ON (((settings.fds_ywdbm)::text = (receipt.fds_ywdbm)::text)))
             LEFT JOIN public.tb_kh_khzlb customer ON (((customer.fds_khbm)::text = (receipt.fds_khbm)::text)))
             LEFT JOIN public.tb_gy_czyb cashier ON (((cashier.fds_czybm)::text = (receipt.fds_czybm)::text)))) paid
     CROSS JOIN ( SELECT 0 AS side
        UNION ALL
         SELECT 1 AS side) sides);


--
-- Name: tb_dx_dfxx; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_dx_dfxx (
    fdv_dfxxid integer NOT NULL,
    fdv_sjhm character varying(20) COLLATE pg_catalog."C",
    fdv_dxnr character varying(255) COLLATE pg_catalog."C",
    fdd_tjsj timestamp(0) without time zone,
    fdd_kssj timestamp(0) without time zone,
    fdi_dxlb integer,
    fdv_dxlbmc character varying(30) COLLATE pg_catalog."C",
    fdv_tjrxm character varying(30) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdd_fssj timestamp(0) without time zone,
    fdb_yfcs integer DEFAULT 0 NOT NULL,
    fdb_dsfs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_dx_dfxx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_dx_dfxx IS 'Text messages waiting to be sent.';


--
-- Name: COLUMN tb_dx_dfxx.fdv_dfxxid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdv_dfxxid IS 'message';


--
-- Name: COLUMN tb_dx_dfxx.fdv_sjhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdv_sjhm IS 'mobile number';


--
-- Name: COLUMN tb_dx_dfxx.fdv_dxnr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdv_dxnr IS 'text';


--
-- Name: COLUMN tb_dx_dfxx.fdd_tjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdd_tjsj IS 'time of submission';


--
-- Name: COLUMN tb_dx_dfxx.fdd_kssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdd_kssj IS 'earliest time to send';


--
-- Name: COLUMN tb_dx_dfxx.fdi_dxlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdi_dxlb IS 'category; 0 for none';


--
-- Name: COLUMN tb_dx_dfxx.fdv_dxlbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdv_dxlbmc IS 'name of the category';


--
-- Name: COLUMN tb_dx_dfxx.fdv_tjrxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdv_tjrxm IS 'name of the submitter';


--
-- Name: COLUMN tb_dx_dfxx.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fds_czybm IS 'submitter';


--
-- Name: COLUMN tb_dx_dfxx.fdd_fssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdd_fssj IS 'time of sending';


--
-- Name: COLUMN tb_dx_dfxx.fdb_yfcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdb_yfcs IS 'attempts so far';


--
-- Name: COLUMN tb_dx_dfxx.fdb_dsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dfxx.fdb_dsfs IS 'sent at a set time';


--
-- Name: tb_dx_dfxx_fdv_dfxxid_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_dx_dfxx ALTER COLUMN fdv_dfxxid ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_dx_dfxx_fdv_dfxxid_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_dx_dxlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_dx_dxlb (
    fdi_dxlb integer NOT NULL,
    fdv_lbmc character varying(30) COLLATE pg_catalog."C",
    fdv_dxnr character varying(200) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_dx_dxlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_dx_dxlb IS 'Categories of text messages.';


--
-- Name: COLUMN tb_dx_dxlb.fdi_dxlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dxlb.fdi_dxlb IS 'category';


--
-- Name: COLUMN tb_dx_dxlb.fdv_lbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dxlb.fdv_lbmc IS 'name';


--
-- Name: COLUMN tb_dx_dxlb.fdv_dxnr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dxlb.fdv_dxnr IS 'template text';


--
-- Name: COLUMN tb_dx_dxlb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_dxlb.fdb_scbs IS 'locked against deletion';


--
-- Name: tb_dx_dxlb_fdi_dxlb_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_dx_dxlb ALTER COLUMN fdi_dxlb ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_dx_dxlb_fdi_dxlb_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_dx_yfxx; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_dx_yfxx (
    fdv_dfxxid integer NOT NULL,
    fdv_sjhm character varying(20) COLLATE pg_catalog."C",
    fdv_dxnr character varying(255) COLLATE pg_catalog."C",
    fdd_tjsj timestamp(0) without time zone,
    fdd_kssj timestamp(0) without time zone,
    fdi_dxlb integer,
    fdv_dxlbmc character varying(30) COLLATE pg_catalog."C",
    fdv_tjrxm character varying(30) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdd_fssj timestamp(0) without time zone,
    fdb_yfcs integer DEFAULT 0 NOT NULL,
    fdb_dsfs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_dx_yfxx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_dx_yfxx IS 'Text messages that have been sent.';


--
-- Name: COLUMN tb_dx_yfxx.fdv_dfxxid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdv_dfxxid IS 'message';


--
-- Name: COLUMN tb_dx_yfxx.fdv_sjhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdv_sjhm IS 'mobile number';


--
-- Name: COLUMN tb_dx_yfxx.fdv_dxnr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdv_dxnr IS 'text';


--
-- Name: COLUMN tb_dx_yfxx.fdd_tjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdd_tjsj IS 'time of submission';


--
-- Name: COLUMN tb_dx_yfxx.fdd_kssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdd_kssj IS 'earliest time to send';


--
-- Name: COLUMN tb_dx_yfxx.fdi_dxlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdi_dxlb IS 'category; 0 for none';


--
-- Name: COLUMN tb_dx_yfxx.fdv_dxlbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdv_dxlbmc IS 'name of the category';


--
-- Name: COLUMN tb_dx_yfxx.fdv_tjrxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdv_tjrxm IS 'name of the submitter';


--
-- Name: COLUMN tb_dx_yfxx.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fds_czybm IS 'submitter';


--
-- Name: COLUMN tb_dx_yfxx.fdd_fssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdd_fssj IS 'time of sending';


--
-- Name: COLUMN tb_dx_yfxx.fdb_yfcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdb_yfcs IS 'attempts so far';


--
-- Name: COLUMN tb_dx_yfxx.fdb_dsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_dx_yfxx.fdb_dsfs IS 'sent at a set time';


--
-- Name: tb_fz_lpxxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_fz_lpxxb (
    fds_lpxxbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_lpqybm character varying(6) COLLATE pg_catalog."C",
    fds_lpmc character varying(30) COLLATE pg_catalog."C",
    fds_lpdz character varying(30) COLLATE pg_catalog."C",
    fds_lpzyyt character varying(30) COLLATE pg_catalog."C",
    fds_lpxx character varying(30) COLLATE pg_catalog."C",
    fds_lpzltx character varying(30) COLLATE pg_catalog."C",
    fdn_lpzdmj numeric(18,2),
    fdn_lpjzmj numeric(18,2),
    fdn_lpzzmj numeric(18,2),
    fdn_lpgymj numeric(18,2),
    fdn_lpszlmj numeric(18,2),
    fdn_lpfsmj numeric(18,2),
    fdn_lpsymj numeric(18,2),
    fdn_lplhmj numeric(18,2),
    fdn_lprjl numeric(18,2),
    fdn_lpfgl numeric(18,2),
    fds_lplhl numeric(18,2),
    fds_lpzts character varying(5) COLLATE pg_catalog."C",
    fds_lptzs character varying(5) COLLATE pg_catalog."C",
    fdd_lpkgsj timestamp(0) without time zone,
    fdd_lpjgsj timestamp(0) without time zone,
    fdd_lpkpsj timestamp(0) without time zone,
    fdd_lprzsj timestamp(0) without time zone,
    fdd_lpsfsj timestamp(0) without time zone,
    fdn_lpzddj numeric(18,2),
    fdn_lpzgdj numeric(18,2),
    fdn_lppjj numeric(18,2),
    fds_lpfkfs character varying(30) COLLATE pg_catalog."C",
    fdn_lpzdzk numeric(18,2),
    fds_lpdh character varying(16) COLLATE pg_catalog."C",
    fds_lpxsr character varying(30) COLLATE pg_catalog."C",
    fds_lpzyxctj character varying(30) COLLATE pg_catalog."C",
    fds_lpgjssl numeric(18,2),
    fds_lptzsmc character varying(30) COLLATE pg_catalog."C",
    fds_lpkfs character varying(30) COLLATE pg_catalog."C",
    fds_lpsjdw character varying(30) COLLATE pg_catalog."C",
    fds_lpjzdw character varying(30) COLLATE pg_catalog."C",
    fds_lpjgsj character varying(30) COLLATE pg_catalog."C",
    fds_lpjldw character varying(30) COLLATE pg_catalog."C",
    fds_lpxsdl character varying(30) COLLATE pg_catalog."C",
    fds_wygl character varying(30) COLLATE pg_catalog."C",
    fds_lpggdl character varying(30) COLLATE pg_catalog."C",
    fds_lpghqk character varying(4099) COLLATE pg_catalog."C",
    fds_lpptqk character varying(4099) COLLATE pg_catalog."C",
    fds_lpjtqk character varying(4099) COLLATE pg_catalog."C",
    fds_lpzymd character varying(4099) COLLATE pg_catalog."C",
    fds_lppg character varying(4099) COLLATE pg_catalog."C",
    fds_lpdcr character varying(30) COLLATE pg_catalog."C",
    fdd_lpdcsj timestamp(0) without time zone,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_lpjg character varying(16) COLLATE pg_catalog."C",
    fds_lpcs character varying(3) COLLATE pg_catalog."C",
    fdn_lpqj numeric(18,2)
);


--
-- Name: TABLE tb_fz_lpxxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_fz_lpxxb IS 'Surveys of rival estates.';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpxxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpxxbm IS 'region and two digits';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpqybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpqybm IS 'region (dictionary 035)';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpmc IS 'name';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpdz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpdz IS 'address';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpzyyt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpzyyt IS 'main use';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpxx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpxx IS 'type (dictionary 069)';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpzltx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpzltx IS 'main unit types';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpzdmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpzdmj IS 'site area';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpjzmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpjzmj IS 'gross area';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpzzmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpzzmj IS 'area of ordinary housing';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpgymj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpgymj IS 'area of apartments and villas';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpszlmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpszlmj IS 'office area';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpfsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpfsmj IS 'clubhouse area';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpsymj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpsymj IS 'commercial area';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lplhmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lplhmj IS 'green area';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lprjl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lprjl IS 'floor-area ratio';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpfgl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpfgl IS 'site coverage, percent';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lplhl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lplhl IS 'green ratio, percent';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpzts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpzts IS 'dwellings';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lptzs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lptzs IS 'parking spaces';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_lpkgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_lpkgsj IS 'start of construction';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_lpjgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_lpjgsj IS 'completion';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_lpkpsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_lpkpsj IS 'first presentation';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_lprzsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_lprzsj IS 'start of sales';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_lpsfsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_lpsfsj IS 'handover';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpzddj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpzddj IS 'lowest unit price';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpzgdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpzgdj IS 'highest unit price';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lppjj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lppjj IS 'average unit price';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpfkfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpfkfs IS 'payment method promoted';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpzdzk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpzdzk IS 'largest discount, percent';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpdh IS 'telephone';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpxsr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpxsr IS 'sales manager';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpzyxctj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpzyxctj IS 'main advertising channels';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpgjssl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpgjssl IS 'estimated share sold';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lptzsmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lptzsmc IS 'investor';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpkfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpkfs IS 'developer';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpsjdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpsjdw IS 'designer';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpjzdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpjzdw IS 'builder';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpjgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpjgsj IS 'landscape designer';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpjldw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpjldw IS 'site supervisor';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpxsdl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpxsdl IS 'sales agency';


--
-- Name: COLUMN tb_fz_lpxxb.fds_wygl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_wygl IS 'property manager';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpggdl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpggdl IS 'advertising agency';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpghqk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpghqk IS 'planning';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpptqk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpptqk IS 'amenities';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpjtqk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpjtqk IS 'transport';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpzymd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpzymd IS 'selling points';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lppg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lppg IS 'assessment';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpdcr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpdcr IS 'surveyor';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_lpdcsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_lpdcsj IS 'day of the survey';


--
-- Name: COLUMN tb_fz_lpxxb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_fz_lpxxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_fz_lpxxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_fz_lpxxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpjg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpjg IS 'structure';


--
-- Name: COLUMN tb_fz_lpxxb.fds_lpcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fds_lpcs IS 'storeys';


--
-- Name: COLUMN tb_fz_lpxxb.fdn_lpqj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_fz_lpxxb.fdn_lpqj IS 'starting price';


--
-- Name: tb_gg_mtda; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gg_mtda (
    fds_mtbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_mtbh character varying(20) COLLATE pg_catalog."C",
    fds_mtlx character varying(6) COLLATE pg_catalog."C",
    fds_mtmc character varying(70) COLLATE pg_catalog."C",
    fds_lxr character varying(16) COLLATE pg_catalog."C",
    fds_xb character varying(2) COLLATE pg_catalog."C",
    fds_zw character varying(6) COLLATE pg_catalog."C",
    fds_lxdh character varying(30) COLLATE pg_catalog."C",
    fds_sjhm character varying(50) COLLATE pg_catalog."C",
    fds_bz character varying(70) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_gg_mtda; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gg_mtda IS 'Advertising media.';


--
-- Name: COLUMN tb_gg_mtda.fds_mtbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_mtbm IS 'site and five digits';


--
-- Name: COLUMN tb_gg_mtda.fds_mtbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_mtbh IS 'number shown to users';


--
-- Name: COLUMN tb_gg_mtda.fds_mtlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_mtlx IS 'type (dictionary 033)';


--
-- Name: COLUMN tb_gg_mtda.fds_mtmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_mtmc IS 'name';


--
-- Name: COLUMN tb_gg_mtda.fds_lxr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_lxr IS 'contact person';


--
-- Name: COLUMN tb_gg_mtda.fds_xb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_xb IS 'the contact''s sex';


--
-- Name: COLUMN tb_gg_mtda.fds_zw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_zw IS 'the contact''s position (dictionary 034)';


--
-- Name: COLUMN tb_gg_mtda.fds_lxdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_lxdh IS 'telephone';


--
-- Name: COLUMN tb_gg_mtda.fds_sjhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_sjhm IS 'mobile';


--
-- Name: COLUMN tb_gg_mtda.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_gg_mtda.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_gg_mtda.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gg_mtda.fds_ywdbm IS 'business site';


--
-- Name: tb_gy_bbmc; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_bbmc (
    fds_bbbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_bbmc character varying(30) COLLATE pg_catalog."C",
    fds_flmc character varying(16) COLLATE pg_catalog."C",
    fds_sjck character varying(40) COLLATE pg_catalog."C",
    fds_scmk character varying(40) COLLATE pg_catalog."C",
    fdn_dyfx integer DEFAULT 0 NOT NULL,
    fdn_dysz integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_bbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_bbmc IS 'Catalogue of reports.';


--
-- Name: COLUMN tb_gy_bbmc.fds_bbbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fds_bbbm IS 'report';


--
-- Name: COLUMN tb_gy_bbmc.fds_bbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fds_bbmc IS 'name';


--
-- Name: COLUMN tb_gy_bbmc.fds_flmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fds_flmc IS 'category';


--
-- Name: COLUMN tb_gy_bbmc.fds_sjck; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fds_sjck IS 'its DataWindow object';


--
-- Name: COLUMN tb_gy_bbmc.fds_scmk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fds_scmk IS 'window whose report action lists it';


--
-- Name: COLUMN tb_gy_bbmc.fdn_dyfx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fdn_dyfx IS 'orientation: 0 default, 1 landscape, 2 portrait';


--
-- Name: COLUMN tb_gy_bbmc.fdn_dysz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbmc.fdn_dysz IS 'paper size; 0 for the printer''s default';


--
-- Name: tb_gy_bbqxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_bbqxb (
    fds_bm character varying(14) NOT NULL COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_bbbm character varying(6) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_gy_bbqxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_bbqxb IS 'Rights on reports.';


--
-- Name: COLUMN tb_gy_bbqxb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbqxb.fds_bm IS 'grantee followed by report';


--
-- Name: COLUMN tb_gy_bbqxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbqxb.fds_czybm IS 'operator or work group';


--
-- Name: COLUMN tb_gy_bbqxb.fds_bbbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bbqxb.fds_bbbm IS 'report';


--
-- Name: tb_gy_bmb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_bmb (
    fds_bmbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_bmmc character varying(30) COLLATE pg_catalog."C",
    fds_fjbm character varying(30) COLLATE pg_catalog."C",
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_bmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_bmb IS 'Departments, as a tree.';


--
-- Name: COLUMN tb_gy_bmb.fds_bmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bmb.fds_bmbm IS 'department';


--
-- Name: COLUMN tb_gy_bmb.fds_bmmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bmb.fds_bmmc IS 'name';


--
-- Name: COLUMN tb_gy_bmb.fds_fjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bmb.fds_fjbm IS 'place in the tree, three characters a level';


--
-- Name: COLUMN tb_gy_bmb.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bmb.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_gy_bmb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_bmb.fdb_scbs IS 'deleted';


--
-- Name: tb_gy_errmsg; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_errmsg (
    err_id integer NOT NULL,
    err_time timestamp(0) without time zone,
    err_cname character varying(10) COLLATE pg_catalog."C",
    err_num character varying(6) COLLATE pg_catalog."C",
    err_message character varying(255) COLLATE pg_catalog."C",
    err_where character varying(255) COLLATE pg_catalog."C",
    err_object character varying(50) COLLATE pg_catalog."C",
    err_event character varying(50) COLLATE pg_catalog."C",
    err_line character varying(5) COLLATE pg_catalog."C",
    err_cnt integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_errmsg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_errmsg IS 'Log of run-time errors.';


--
-- Name: COLUMN tb_gy_errmsg.err_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_id IS 'entry number';


--
-- Name: COLUMN tb_gy_errmsg.err_time; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_time IS 'when it happened';


--
-- Name: COLUMN tb_gy_errmsg.err_cname; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_cname IS 'operator';


--
-- Name: COLUMN tb_gy_errmsg.err_num; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_num IS 'error number';


--
-- Name: COLUMN tb_gy_errmsg.err_message; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_message IS 'message';


--
-- Name: COLUMN tb_gy_errmsg.err_where; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_where IS 'window or menu';


--
-- Name: COLUMN tb_gy_errmsg.err_object; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_object IS 'object';


--
-- Name: COLUMN tb_gy_errmsg.err_event; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_event IS 'event';


--
-- Name: COLUMN tb_gy_errmsg.err_line; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_line IS 'line';


--
-- Name: COLUMN tb_gy_errmsg.err_cnt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_errmsg.err_cnt IS 'column';


--
-- Name: tb_gy_errmsg_err_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_gy_errmsg ALTER COLUMN err_id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_gy_errmsg_err_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_gy_gzt; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_gzt (
    user_id character varying(16) NOT NULL COLLATE pg_catalog."C",
    mk_id character varying(20) NOT NULL COLLATE pg_catalog."C",
    fdn_px integer,
    group_id character varying(20) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_gy_gzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_gzt IS 'The modules on each operator''s workstation panel.';


--
-- Name: COLUMN tb_gy_gzt.user_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_gzt.user_id IS 'operator';


--
-- Name: COLUMN tb_gy_gzt.mk_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_gzt.mk_id IS 'module';


--
-- Name: COLUMN tb_gy_gzt.fdn_px; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_gzt.fdn_px IS 'position';


--
-- Name: COLUMN tb_gy_gzt.group_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_gzt.group_id IS 'the module''s group';


--
-- Name: tb_gy_login; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_login (
    fdnsno integer NOT NULL,
    fdsczybh character varying(8) COLLATE pg_catalog."C",
    fdsczyxm character varying(16) COLLATE pg_catalog."C",
    fdshostname character varying(20) COLLATE pg_catalog."C",
    fdswin_no character varying(2) COLLATE pg_catalog."C",
    fdsapp_name character varying(56) COLLATE pg_catalog."C",
    fddenter timestamp(0) without time zone,
    fdddepart timestamp(0) without time zone,
    fdsusesys character varying(7) COLLATE pg_catalog."C",
    fdscheck character varying(1) COLLATE pg_catalog."C",
    fdsmemo character varying(30) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_gy_login; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_login IS 'Log of logins and exits.';


--
-- Name: COLUMN tb_gy_login.fdnsno; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdnsno IS 'entry number';


--
-- Name: COLUMN tb_gy_login.fdsczybh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdsczybh IS 'operator code';


--
-- Name: COLUMN tb_gy_login.fdsczyxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdsczyxm IS 'operator name';


--
-- Name: COLUMN tb_gy_login.fdshostname; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdshostname IS 'workstation';


--
-- Name: COLUMN tb_gy_login.fdswin_no; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdswin_no IS 'counter number';


--
-- Name: COLUMN tb_gy_login.fdsapp_name; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdsapp_name IS 'application';


--
-- Name: COLUMN tb_gy_login.fddenter; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fddenter IS 'time of the event';


--
-- Name: COLUMN tb_gy_login.fdddepart; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdddepart IS 'time of leaving';


--
-- Name: COLUMN tb_gy_login.fdsusesys; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdsusesys IS 'subsystem';


--
-- Name: COLUMN tb_gy_login.fdscheck; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdscheck IS 'check mark';


--
-- Name: COLUMN tb_gy_login.fdsmemo; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_login.fdsmemo IS 'the event: 登录系统 or 退出系统';


--
-- Name: tb_gy_login_fdnsno_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_gy_login ALTER COLUMN fdnsno ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_gy_login_fdnsno_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_gy_module; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_module (
    fds_mkid character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_mkname character varying(30) COLLATE pg_catalog."C",
    fdn_mklevel integer,
    fdb_child integer DEFAULT 0 NOT NULL,
    fdn_mknumber integer,
    fdi_gid integer,
    fdi_mid integer
);


--
-- Name: TABLE tb_gy_module; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_module IS 'Module groups, modules and their functions: what a right can be granted on.';


--
-- Name: COLUMN tb_gy_module.fds_mkid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fds_mkid IS 'two digits a level';


--
-- Name: COLUMN tb_gy_module.fds_mkname; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fds_mkname IS 'name';


--
-- Name: COLUMN tb_gy_module.fdn_mklevel; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fdn_mklevel IS '1 group, 2 module, 3 function';


--
-- Name: COLUMN tb_gy_module.fdb_child; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fdb_child IS 'has rows one level down';


--
-- Name: COLUMN tb_gy_module.fdn_mknumber; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fdn_mknumber IS 'number of the group';


--
-- Name: COLUMN tb_gy_module.fdi_gid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fdi_gid IS 'position of the group''s menu';


--
-- Name: COLUMN tb_gy_module.fdi_mid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_module.fdi_mid IS 'position in that menu, separators counted';


--
-- Name: tb_gy_power; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_power (
    fds_id character varying(14) NOT NULL COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_mkid character varying(6) COLLATE pg_catalog."C",
    fdb_power integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_power; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_power IS 'Rights on modules and functions; a row is a grant.';


--
-- Name: COLUMN tb_gy_power.fds_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_power.fds_id IS 'grantee followed by module';


--
-- Name: COLUMN tb_gy_power.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_power.fds_czybm IS 'operator or work group';


--
-- Name: COLUMN tb_gy_power.fds_mkid; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_power.fds_mkid IS 'module or function';


--
-- Name: COLUMN tb_gy_power.fdb_power; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_power.fdb_power IS 'always 1';


--
-- Name: tb_gy_qhb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_qhb (
    fds_lx character varying(1) NOT NULL COLLATE pg_catalog."C",
    fdn_lsh integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_qhb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_qhb IS 'Serial counters.';


--
-- Name: COLUMN tb_gy_qhb.fds_lx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_qhb.fds_lx IS 'kind, A to E';


--
-- Name: COLUMN tb_gy_qhb.fdn_lsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_qhb.fdn_lsh IS 'last number drawn';


--
-- Name: tb_gy_tdmc; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_tdmc (
    fds_tdbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_tdmc character varying(30) COLLATE pg_catalog."C",
    fds_yzmc character varying(30) COLLATE pg_catalog."C",
    fdb_dylx integer DEFAULT 0 NOT NULL,
    fds_mbmc character varying(60) COLLATE pg_catalog."C",
    fds_sjck character varying(40) COLLATE pg_catalog."C",
    fds_tdck character varying(40) COLLATE pg_catalog."C",
    fdb_dyfs integer DEFAULT 0 NOT NULL,
    fdn_dyfx integer DEFAULT 0 NOT NULL,
    fdn_dysz integer DEFAULT 0 NOT NULL,
    fdi_bzmb bytea
);


--
-- Name: TABLE tb_gy_tdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_tdmc IS 'Catalogue of printed forms.';


--
-- Name: COLUMN tb_gy_tdmc.fds_tdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fds_tdbm IS 'form';


--
-- Name: COLUMN tb_gy_tdmc.fds_tdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fds_tdmc IS 'name';


--
-- Name: COLUMN tb_gy_tdmc.fds_yzmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fds_yzmc IS 'current sheet';


--
-- Name: COLUMN tb_gy_tdmc.fdb_dylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fdb_dylx IS 'print type; 1 is listed for overprinting';


--
-- Name: COLUMN tb_gy_tdmc.fds_mbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fds_mbmc IS 'base name of its word-processor document';


--
-- Name: COLUMN tb_gy_tdmc.fds_sjck; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fds_sjck IS 'DataWindow object with the data';


--
-- Name: COLUMN tb_gy_tdmc.fds_tdck; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fds_tdck IS 'DataWindow object for overprinting';


--
-- Name: COLUMN tb_gy_tdmc.fdb_dyfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fdb_dyfs IS '0 onto a pre-printed form, 1 onto blank paper';


--
-- Name: COLUMN tb_gy_tdmc.fdn_dyfx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fdn_dyfx IS 'orientation: 0 default, 1 landscape, 2 portrait';


--
-- Name: COLUMN tb_gy_tdmc.fdn_dysz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fdn_dysz IS 'paper size; 0 for the printer''s default';


--
-- Name: COLUMN tb_gy_tdmc.fdi_bzmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdmc.fdi_bzmb IS 'the standard document';


--
-- Name: tb_gy_tdyz; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_tdyz (
    fds_bm character varying(20) NOT NULL COLLATE pg_catalog."C",
    fds_tdbm character varying(6) COLLATE pg_catalog."C",
    fds_xmbm character varying(8) COLLATE pg_catalog."C",
    fds_mbmc character varying(100) COLLATE pg_catalog."C",
    fds_sjck character varying(40) COLLATE pg_catalog."C",
    fdb_dylx integer DEFAULT 0 NOT NULL,
    fdi_bzmb bytea,
    fds_yzmc character varying(30) COLLATE pg_catalog."C",
    fds_ys character varying(20) COLLATE pg_catalog."C",
    fds_xsck character varying(40) COLLATE pg_catalog."C",
    fdt_tdyf bytea
);


--
-- Name: TABLE tb_gy_tdyz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_tdyz IS 'A form''s sheets, and each project''s own document for it.';


--
-- Name: COLUMN tb_gy_tdyz.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_bm IS 'form followed by its owner';


--
-- Name: COLUMN tb_gy_tdyz.fds_tdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_tdbm IS 'form';


--
-- Name: COLUMN tb_gy_tdyz.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_xmbm IS 'owner: a project followed by 01, or a subscription item';


--
-- Name: COLUMN tb_gy_tdyz.fds_mbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_mbmc IS 'base name of the document';


--
-- Name: COLUMN tb_gy_tdyz.fds_sjck; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_sjck IS 'DataWindow object that is printed';


--
-- Name: COLUMN tb_gy_tdyz.fdb_dylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fdb_dylx IS 'print type';


--
-- Name: COLUMN tb_gy_tdyz.fdi_bzmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fdi_bzmb IS 'the document';


--
-- Name: COLUMN tb_gy_tdyz.fds_yzmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_yzmc IS 'sheet';


--
-- Name: COLUMN tb_gy_tdyz.fds_ys; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_ys IS 'page label';


--
-- Name: COLUMN tb_gy_tdyz.fds_xsck; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fds_xsck IS 'DataWindow object that is shown';


--
-- Name: COLUMN tb_gy_tdyz.fdt_tdyf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_tdyz.fdt_tdyf IS 'the page as the designer saved it';


--
-- Name: tb_gy_xmsqb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_xmsqb (
    fds_bm character varying(14) NOT NULL COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fdb_ssxm integer DEFAULT 0 NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL
);


--
-- Name: TABLE tb_gy_xmsqb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_xmsqb IS 'Rights on projects; an operator sees the data of these projects only.';


--
-- Name: COLUMN tb_gy_xmsqb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xmsqb.fds_bm IS 'grantee followed by project';


--
-- Name: COLUMN tb_gy_xmsqb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xmsqb.fds_czybm IS 'operator or work group';


--
-- Name: COLUMN tb_gy_xmsqb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xmsqb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_gy_xmsqb.fdb_ssxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xmsqb.fdb_ssxm IS 'the operator''s own project';


--
-- Name: COLUMN tb_gy_xmsqb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xmsqb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_gy_xmsqb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xmsqb.fdd_srsj IS 'time of the grant';


--
-- Name: tb_gy_xtcsb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_xtcsb (
    fds_ywdbm character varying(3) NOT NULL COLLATE pg_catalog."C",
    fds_ywddm character varying(6) COLLATE pg_catalog."C",
    fds_ywdmc character varying(50) COLLATE pg_catalog."C",
    fds_dybt character varying(30) COLLATE pg_catalog."C",
    fdn_mjjs integer,
    fdn_jejs integer,
    fds_sjdy character varying(1) COLLATE pg_catalog."C",
    fdb_ckts integer DEFAULT 0 NOT NULL,
    fds_mjgs character varying(1) COLLATE pg_catalog."C",
    fdn_ajnl numeric(18,3),
    fdn_zjjq integer,
    fdb_zljlx integer DEFAULT 0 NOT NULL,
    fdn_bxjll numeric(18,2),
    fds_xsmjmr character varying(1) COLLATE pg_catalog."C",
    fdn_ckts integer,
    fds_hthgz character varying(1) COLLATE pg_catalog."C",
    fdn_yjbzj numeric(18,2),
    fdn_qsbl numeric(18,2),
    fdn_yhsbl numeric(18,2),
    fdn_skjs integer,
    fdn_zd3 numeric(18,2),
    fds_jegs character varying(1) COLLATE pg_catalog."C",
    fdn_zd1 integer,
    fdn_zd2 integer,
    fds_zd5 character varying(30) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_gy_xtcsb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_xtcsb IS 'Parameters of a business site.';


--
-- Name: COLUMN tb_gy_xtcsb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_gy_xtcsb.fds_ywddm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_ywddm IS 'the site''s own number';


--
-- Name: COLUMN tb_gy_xtcsb.fds_ywdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_ywdmc IS 'name';


--
-- Name: COLUMN tb_gy_xtcsb.fds_dybt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_dybt IS 'heading of printed reports';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_mjjs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_mjjs IS 'places that areas are rounded to';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_jejs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_jejs IS 'places that amounts are rounded to';


--
-- Name: COLUMN tb_gy_xtcsb.fds_sjdy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_sjdy IS 'receipt numbers: 0 typed, 1 a book per person, 2 a book per department';


--
-- Name: COLUMN tb_gy_xtcsb.fdb_ckts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdb_ckts IS 'reminder switch';


--
-- Name: COLUMN tb_gy_xtcsb.fds_mjgs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_mjgs IS 'places that areas are shown with';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_ajnl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_ajnl IS 'mortgage rate, percent';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_zjjq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_zjjq IS 'places that totals are rounded to';


--
-- Name: COLUMN tb_gy_xtcsb.fdb_zljlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdb_zljlx IS 'late fees bear compound interest';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_bxjll; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_bxjll IS 'mortgage insurance rate';


--
-- Name: COLUMN tb_gy_xtcsb.fds_xsmjmr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_xsmjmr IS 'sales area: 0 gross, 1 net';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_ckts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_ckts IS 'places that title settlements are rounded to';


--
-- Name: COLUMN tb_gy_xtcsb.fds_hthgz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_hthgz IS 'contract numbers: 0 project and serial, 1 room, 2 typed, 3 serial';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_yjbzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_yjbzj IS 'share of commission held back';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_qsbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_qsbl IS 'deed tax rate';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_yhsbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_yhsbl IS 'stamp duty rate';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_skjs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_skjs IS 'places that receipts are rounded to';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_zd3; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_zd3 IS 'spare';


--
-- Name: COLUMN tb_gy_xtcsb.fds_jegs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_jegs IS 'commission: 1 by ratio, 2 by amount';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_zd1; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_zd1 IS '1: a contract is printed only after the audit';


--
-- Name: COLUMN tb_gy_xtcsb.fdn_zd2; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fdn_zd2 IS 'total discount comes off 0 after, 1 before the percentage';


--
-- Name: COLUMN tb_gy_xtcsb.fds_zd5; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtcsb.fds_zd5 IS '1: sealed units cannot be sold';


--
-- Name: tb_gy_xtzdb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_xtzdb (
    fds_bm character varying(3) NOT NULL COLLATE pg_catalog."C",
    fds_mc character varying(30) COLLATE pg_catalog."C",
    fds_lx character varying(30) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_gy_xtzdb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_xtzdb IS 'Kinds of the data dictionary.';


--
-- Name: COLUMN tb_gy_xtzdb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdb.fds_bm IS 'kind';


--
-- Name: COLUMN tb_gy_xtzdb.fds_mc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdb.fds_mc IS 'name';


--
-- Name: COLUMN tb_gy_xtzdb.fds_lx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdb.fds_lx IS 'group in the dictionary tree';


--
-- Name: tb_gy_xtzdwh; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_xtzdwh (
    fds_zdbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_bm character varying(3) COLLATE pg_catalog."C",
    fds_sjmc character varying(30) COLLATE pg_catalog."C",
    fds_zjm character varying(15) COLLATE pg_catalog."C",
    fds_bz character varying(30) COLLATE pg_catalog."C",
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdn_fwq numeric(18,2) DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_gy_xtzdwh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_xtzdwh IS 'Entries of the data dictionary.';


--
-- Name: COLUMN tb_gy_xtzdwh.fds_zdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fds_zdbm IS 'kind and three digits';


--
-- Name: COLUMN tb_gy_xtzdwh.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fds_bm IS 'kind';


--
-- Name: COLUMN tb_gy_xtzdwh.fds_sjmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fds_sjmc IS 'name';


--
-- Name: COLUMN tb_gy_xtzdwh.fds_zjm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fds_zjm IS 'pinyin initials';


--
-- Name: COLUMN tb_gy_xtzdwh.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_gy_xtzdwh.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_gy_xtzdwh.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_gy_xtzdwh.fdn_fwq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_xtzdwh.fdn_fwq IS 'guarantee ratio of a mortgage bank';


--
-- Name: tb_gy_zdxz; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_gy_zdxz (
    fdn_gjz integer NOT NULL,
    fds_bbbm character varying(10) COLLATE pg_catalog."C",
    fdb_xs integer DEFAULT 0 NOT NULL,
    fds_zdmc character varying(50) COLLATE pg_catalog."C",
    fds_zdsm character varying(50) COLLATE pg_catalog."C",
    fdn_zdcd integer,
    fdn_zdpx integer
);


--
-- Name: TABLE tb_gy_zdxz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_gy_zdxz IS 'Saved column layouts of reports.';


--
-- Name: COLUMN tb_gy_zdxz.fdn_gjz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fdn_gjz IS 'row number';


--
-- Name: COLUMN tb_gy_zdxz.fds_bbbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fds_bbbm IS 'report';


--
-- Name: COLUMN tb_gy_zdxz.fdb_xs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fdb_xs IS 'shown';


--
-- Name: COLUMN tb_gy_zdxz.fds_zdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fds_zdmc IS 'column or computed field';


--
-- Name: COLUMN tb_gy_zdxz.fds_zdsm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fds_zdsm IS 'caption';


--
-- Name: COLUMN tb_gy_zdxz.fdn_zdcd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fdn_zdcd IS 'width';


--
-- Name: COLUMN tb_gy_zdxz.fdn_zdpx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_gy_zdxz.fdn_zdpx IS 'horizontal position, which orders the list';


--
-- Name: tb_gy_zdxz_fdn_gjz_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_gy_zdxz ALTER COLUMN fdn_gjz ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_gy_zdxz_fdn_gjz_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_kh_ajzlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_ajzlb (
    fds_zlbm character varying(16) NOT NULL COLLATE pg_catalog."C",
    fds_zlbh character varying(15) COLLATE pg_catalog."C",
    fds_xsdjh character varying(10) COLLATE pg_catalog."C",
    fds_ajyh character varying(6) COLLATE pg_catalog."C",
    fds_ajhth character varying(15) COLLATE pg_catalog."C",
    fds_hkzh character varying(15) COLLATE pg_catalog."C",
    fdd_sqrq timestamp(0) without time zone,
    fdn_ajnx integer,
    fdn_ajqs integer,
    fdd_ajksrq timestamp(0) without time zone,
    fdd_ajjsrq timestamp(0) without time zone,
    fdn_ajll numeric(18,3),
    fds_hkfs character varying(10) COLLATE pg_catalog."C",
    fds_dklx character varying(6) COLLATE pg_catalog."C",
    fdn_ygk numeric(18,2),
    fdn_bzje numeric(18,2),
    fdn_bxje numeric(18,2),
    fdn_qtje numeric(18,0),
    fdd_hkksrq timestamp(0) without time zone,
    fdd_hkjsrq timestamp(0) without time zone,
    fds_dyhth character varying(15) COLLATE pg_catalog."C",
    fds_bzhth character varying(15) COLLATE pg_catalog."C",
    fds_dybh character varying(15) COLLATE pg_catalog."C",
    fdd_yhfkrq timestamp(0) without time zone,
    fds_fksjh character varying(15) COLLATE pg_catalog."C",
    fds_bz character varying(50) COLLATE pg_catalog."C",
    fds_bpbm character varying(15) COLLATE pg_catalog."C",
    fdb_btbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_zlqk character varying(50) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdn_ajje numeric(18,2),
    fdn_dkje numeric(18,2),
    fdd_btrq timestamp(0) without time zone,
    fdn_bzjbl numeric(18,2),
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fdn_ghje numeric(18,2),
    fds_ghsy character varying(30) COLLATE pg_catalog."C",
    fdd_ghrq timestamp(0) without time zone
);


--
-- Name: TABLE tb_kh_ajzlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_ajzlb IS 'Mortgages, one for each sale and loan type.';


--
-- Name: COLUMN tb_kh_ajzlb.fds_zlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_zlbm IS 'sale followed by loan type';


--
-- Name: COLUMN tb_kh_ajzlb.fds_zlbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_zlbh IS 'number within the project';


--
-- Name: COLUMN tb_kh_ajzlb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_xsdjh IS 'sale';


--
-- Name: COLUMN tb_kh_ajzlb.fds_ajyh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_ajyh IS 'bank (dictionary 021)';


--
-- Name: COLUMN tb_kh_ajzlb.fds_ajhth; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_ajhth IS 'loan contract';


--
-- Name: COLUMN tb_kh_ajzlb.fds_hkzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_hkzh IS 'repayment account';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_sqrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_sqrq IS 'date of application';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_ajnx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_ajnx IS 'term, years';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_ajqs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_ajqs IS 'monthly instalments';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_ajksrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_ajksrq IS 'start';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_ajjsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_ajjsrq IS 'end';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_ajll; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_ajll IS 'yearly interest, percent';


--
-- Name: COLUMN tb_kh_ajzlb.fds_hkfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_hkfs IS '等额 level payments, 递减 level principal';


--
-- Name: COLUMN tb_kh_ajzlb.fds_dklx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_dklx IS 'loan type (dictionary 071)';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_ygk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_ygk IS 'monthly payment';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_bzje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_bzje IS 'guarantee';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_bxje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_bxje IS 'insurance';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_qtje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_qtje IS 'other fees';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_hkksrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_hkksrq IS 'first repayment';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_hkjsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_hkjsrq IS 'last repayment';


--
-- Name: COLUMN tb_kh_ajzlb.fds_dyhth; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_dyhth IS 'pledge contract';


--
-- Name: COLUMN tb_kh_ajzlb.fds_bzhth; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_bzhth IS 'guarantee contract';


--
-- Name: COLUMN tb_kh_ajzlb.fds_dybh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_dybh IS 'registration of the pledge';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_yhfkrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_yhfkrq IS 'day the bank paid out';


--
-- Name: COLUMN tb_kh_ajzlb.fds_fksjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_fksjh IS 'receipt for the payout';


--
-- Name: COLUMN tb_kh_ajzlb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_kh_ajzlb.fds_bpbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_bpbm IS 'submission';


--
-- Name: COLUMN tb_kh_ajzlb.fdb_btbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdb_btbs IS 'completed';


--
-- Name: COLUMN tb_kh_ajzlb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_ajzlb.fds_zlqk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_zlqk IS 'documents still missing';


--
-- Name: COLUMN tb_kh_ajzlb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_ajzlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_ajje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_ajje IS 'amount of this loan';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_dkje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_dkje IS 'what the sale expects from banks in all';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_btrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_btrq IS 'day of completion';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_bzjbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_bzjbl IS 'guarantee, percent';


--
-- Name: COLUMN tb_kh_ajzlb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_ajzlb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_kh_ajzlb.fdn_ghje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdn_ghje IS 'guarantee returned';


--
-- Name: COLUMN tb_kh_ajzlb.fds_ghsy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fds_ghsy IS 'reason for returning it';


--
-- Name: COLUMN tb_kh_ajzlb.fdd_ghrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_ajzlb.fdd_ghrq IS 'day it was returned';


--
-- Name: tb_kh_chhdb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_chhdb (
    fds_hdbm character varying(9) NOT NULL COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_hdlx character varying(6) COLLATE pg_catalog."C",
    fds_hdmc character varying(50) COLLATE pg_catalog."C",
    fds_hdmd character varying(50) COLLATE pg_catalog."C",
    fdd_hdrq timestamp(0) without time zone,
    fdn_cxsj integer,
    fdn_hdfy numeric(18,2),
    fdn_yjcx integer,
    fds_dldw character varying(50) COLLATE pg_catalog."C",
    fds_xkzh character varying(30) COLLATE pg_catalog."C",
    fds_fzr character varying(30) COLLATE pg_catalog."C",
    fds_lxdh character varying(50) COLLATE pg_catalog."C",
    fdd_kssj timestamp(0) without time zone,
    fdd_jssj timestamp(0) without time zone,
    fdn_hdms character varying(4099) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_kh_chhdb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_chhdb IS 'Marketing events.';


--
-- Name: COLUMN tb_kh_chhdb.fds_hdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_hdbm IS 'project and three digits';


--
-- Name: COLUMN tb_kh_chhdb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_chhdb.fds_hdlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_hdlx IS 'type (dictionary 068)';


--
-- Name: COLUMN tb_kh_chhdb.fds_hdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_hdmc IS 'name';


--
-- Name: COLUMN tb_kh_chhdb.fds_hdmd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_hdmd IS 'purpose';


--
-- Name: COLUMN tb_kh_chhdb.fdd_hdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdd_hdrq IS 'date';


--
-- Name: COLUMN tb_kh_chhdb.fdn_cxsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdn_cxsj IS 'duration, days';


--
-- Name: COLUMN tb_kh_chhdb.fdn_hdfy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdn_hdfy IS 'cost';


--
-- Name: COLUMN tb_kh_chhdb.fdn_yjcx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdn_yjcx IS 'expected effect';


--
-- Name: COLUMN tb_kh_chhdb.fds_dldw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_dldw IS 'agency';


--
-- Name: COLUMN tb_kh_chhdb.fds_xkzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_xkzh IS 'permit';


--
-- Name: COLUMN tb_kh_chhdb.fds_fzr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_fzr IS 'person in charge';


--
-- Name: COLUMN tb_kh_chhdb.fds_lxdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_lxdh IS 'telephone';


--
-- Name: COLUMN tb_kh_chhdb.fdd_kssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdd_kssj IS 'start';


--
-- Name: COLUMN tb_kh_chhdb.fdd_jssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdd_jssj IS 'end';


--
-- Name: COLUMN tb_kh_chhdb.fdn_hdms; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdn_hdms IS 'description';


--
-- Name: COLUMN tb_kh_chhdb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_chhdb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_chhdb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_chhdb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_chhdb.fdb_scbs IS 'deleted';


--
-- Name: tb_kh_cqblb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_cqblb (
    fds_xsdjh character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdn_htmj numeric(18,3),
    fdn_xsdj numeric(18,2),
    fdn_cqmj numeric(18,3),
    fdn_mjwc numeric(18,2),
    fdn_bcje numeric(18,2),
    fds_blbs character varying(1) COLLATE pg_catalog."C",
    fdn_qsbl numeric(18,2),
    fdn_cqsf numeric(18,2),
    fdn_djf numeric(18,2),
    fdn_gtzf numeric(18,2),
    fdn_gyrf numeric(18,2),
    fdn_qtfy numeric(18,2),
    fdn_dsje numeric(18,2),
    fdn_wxjj numeric(18,2),
    fdb_blbs integer DEFAULT 0 NOT NULL,
    fdd_blrq timestamp(0) without time zone,
    fdd_bprq timestamp(0) without time zone,
    fds_fczh character varying(20) COLLATE pg_catalog."C",
    fdd_lzrq timestamp(0) without time zone,
    fds_lzr character varying(20) COLLATE pg_catalog."C",
    fds_tdzh character varying(30) COLLATE pg_catalog."C",
    fdd_synxks timestamp(0) without time zone,
    fdd_synxjs timestamp(0) without time zone,
    fdd_txqzh character varying(30) COLLATE pg_catalog."C",
    fds_zlqk character varying(50) COLLATE pg_catalog."C",
    fds_bz character varying(200) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdn_symj numeric(18,3),
    fds_qsxz character varying(6) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_cqblb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_cqblb IS 'Titles, with the settlement of the surveyed area.';


--
-- Name: COLUMN tb_kh_cqblb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_xsdjh IS 'sale';


--
-- Name: COLUMN tb_kh_cqblb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_cqblb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_kh_cqblb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_cqblb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_cqblb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_czybm IS 'operator who handles it';


--
-- Name: COLUMN tb_kh_cqblb.fdn_htmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_htmj IS 'area sold';


--
-- Name: COLUMN tb_kh_cqblb.fdn_xsdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_xsdj IS 'agreed unit price';


--
-- Name: COLUMN tb_kh_cqblb.fdn_cqmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_cqmj IS 'area surveyed';


--
-- Name: COLUMN tb_kh_cqblb.fdn_mjwc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_mjwc IS 'difference in area';


--
-- Name: COLUMN tb_kh_cqblb.fdn_bcje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_bcje IS 'difference in price';


--
-- Name: COLUMN tb_kh_cqblb.fds_blbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_blbs IS 'settled by 0 gross area, 1 net area, 2 the unit';


--
-- Name: COLUMN tb_kh_cqblb.fdn_qsbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_qsbl IS 'deed tax, percent';


--
-- Name: COLUMN tb_kh_cqblb.fdn_cqsf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_cqsf IS 'deed tax';


--
-- Name: COLUMN tb_kh_cqblb.fdn_djf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_djf IS 'transfer registration fee';


--
-- Name: COLUMN tb_kh_cqblb.fdn_gtzf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_gtzf IS 'land certificate fee';


--
-- Name: COLUMN tb_kh_cqblb.fdn_gyrf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_gyrf IS 'co-owner certificate fee';


--
-- Name: COLUMN tb_kh_cqblb.fdn_qtfy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_qtfy IS 'other fees';


--
-- Name: COLUMN tb_kh_cqblb.fdn_dsje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_dsje IS 'tax and fees collected for the buyer';


--
-- Name: COLUMN tb_kh_cqblb.fdn_wxjj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_wxjj IS 'maintenance fund';


--
-- Name: COLUMN tb_kh_cqblb.fdb_blbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdb_blbs IS 'registered';


--
-- Name: COLUMN tb_kh_cqblb.fdd_blrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_blrq IS 'day of registration';


--
-- Name: COLUMN tb_kh_cqblb.fdd_bprq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_bprq IS 'day of declaration';


--
-- Name: COLUMN tb_kh_cqblb.fds_fczh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_fczh IS 'title certificate';


--
-- Name: COLUMN tb_kh_cqblb.fdd_lzrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_lzrq IS 'day it was collected';


--
-- Name: COLUMN tb_kh_cqblb.fds_lzr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_lzr IS 'who collected it';


--
-- Name: COLUMN tb_kh_cqblb.fds_tdzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_tdzh IS 'land certificate';


--
-- Name: COLUMN tb_kh_cqblb.fdd_synxks; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_synxks IS 'start of the land-use term';


--
-- Name: COLUMN tb_kh_cqblb.fdd_synxjs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_synxjs IS 'end of the land-use term';


--
-- Name: COLUMN tb_kh_cqblb.fdd_txqzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_txqzh IS 'certificate of other rights';


--
-- Name: COLUMN tb_kh_cqblb.fds_zlqk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_zlqk IS 'documents still missing';


--
-- Name: COLUMN tb_kh_cqblb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_kh_cqblb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_cqblb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_cqblb.fdn_symj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fdn_symj IS 'usable area';


--
-- Name: COLUMN tb_kh_cqblb.fds_qsxz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_cqblb.fds_qsxz IS 'nature of the ownership';


--
-- Name: tb_kh_gkfwb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_gkfwb (
    fds_bm character varying(18) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(10) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_gkfwb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_gkfwb IS 'Operators who may see a customer besides the salesman.';


--
-- Name: COLUMN tb_kh_gkfwb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gkfwb.fds_bm IS 'customer followed by operator';


--
-- Name: COLUMN tb_kh_gkfwb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gkfwb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_gkfwb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gkfwb.fds_czybm IS 'operator';


--
-- Name: COLUMN tb_kh_gkfwb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gkfwb.fds_ywdbm IS 'business site';


--
-- Name: tb_kh_gmyxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_gmyxb (
    fds_yxbm character varying(12) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(10) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_dlbm character varying(9) COLLATE pg_catalog."C",
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fds_txbm character varying(6) COLLATE pg_catalog."C",
    fds_yxlc character varying(20) COLLATE pg_catalog."C",
    fds_yxcx character varying(30) COLLATE pg_catalog."C",
    fds_yxmj character varying(6) COLLATE pg_catalog."C",
    fds_yxdj character varying(6) COLLATE pg_catalog."C",
    fds_yxzj character varying(6) COLLATE pg_catalog."C",
    fds_yxfc character varying(12) COLLATE pg_catalog."C",
    fds_yxsm character varying(50) COLLATE pg_catalog."C",
    fdn_jhgl numeric(18,2),
    fds_cjczy character varying(8) COLLATE pg_catalog."C",
    fdd_cjsj timestamp(0) without time zone,
    fds_xgczy character varying(8) COLLATE pg_catalog."C",
    fdd_xgsj timestamp(0) without time zone,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_yybm character varying(10) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_gmyxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_gmyxb IS 'What a customer means to buy.';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxbm IS 'customer and two digits';


--
-- Name: COLUMN tb_kh_gmyxb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_gmyxb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_gmyxb.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_dlbm IS 'building';


--
-- Name: COLUMN tb_kh_gmyxb.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_wylx IS 'property type';


--
-- Name: COLUMN tb_kh_gmyxb.fds_txbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_txbm IS 'layout (dictionary 001)';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxlc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxlc IS 'floors';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxcx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxcx IS 'orientation (a name from dictionary 005)';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxmj IS 'area (dictionary 057)';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxdj IS 'unit price (dictionary 058)';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxzj IS 'total price (dictionary 059)';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxfc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxfc IS 'unit';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yxsm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yxsm IS 'remarks';


--
-- Name: COLUMN tb_kh_gmyxb.fdn_jhgl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fdn_jhgl IS 'likelihood of a sale';


--
-- Name: COLUMN tb_kh_gmyxb.fds_cjczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_cjczy IS 'operator who created it';


--
-- Name: COLUMN tb_kh_gmyxb.fdd_cjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fdd_cjsj IS 'time of creation';


--
-- Name: COLUMN tb_kh_gmyxb.fds_xgczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_xgczy IS 'operator of the last change';


--
-- Name: COLUMN tb_kh_gmyxb.fdd_xgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fdd_xgsj IS 'time of the last change';


--
-- Name: COLUMN tb_kh_gmyxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_gmyxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_gmyxb.fds_yybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_gmyxb.fds_yybm IS 'reservation';


--
-- Name: tb_kh_hghdb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_hghdb (
    fds_hdbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_hdmc character varying(30) COLLATE pg_catalog."C",
    fdd_hdksrq timestamp(0) without time zone,
    fdd_hdjsrq timestamp(0) without time zone,
    fdn_sxjf integer,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_kh_hghdb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_hghdb IS 'Offers that points can be spent on.';


--
-- Name: COLUMN tb_kh_hghdb.fds_hdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fds_hdbm IS 'site and five digits';


--
-- Name: COLUMN tb_kh_hghdb.fds_hdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fds_hdmc IS 'name';


--
-- Name: COLUMN tb_kh_hghdb.fdd_hdksrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fdd_hdksrq IS 'first day';


--
-- Name: COLUMN tb_kh_hghdb.fdd_hdjsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fdd_hdjsrq IS 'last day';


--
-- Name: COLUMN tb_kh_hghdb.fdn_sxjf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fdn_sxjf IS 'points it costs';


--
-- Name: COLUMN tb_kh_hghdb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_hghdb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_hghdb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_hghdb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hghdb.fdb_scbs IS 'deleted';


--
-- Name: tb_kh_hyjfb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_hyjfb (
    fds_hybm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_xsdjh character varying(10) NOT NULL COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_hyjfb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_hyjfb IS 'Sales that count for a member.';


--
-- Name: COLUMN tb_kh_hyjfb.fds_hybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hyjfb.fds_hybm IS 'membership';


--
-- Name: COLUMN tb_kh_hyjfb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hyjfb.fds_xsdjh IS 'sale';


--
-- Name: tb_kh_hylxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_hylxb (
    fds_hylxbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_hylxmc character varying(20) COLLATE pg_catalog."C",
    fdn_hfje numeric(18,2),
    fdn_jfhs integer,
    fdn_sxjf numeric(18,2),
    fdn_yhzk numeric(18,2),
    fdn_yhje numeric(18,2),
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdn_tybs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_kh_hylxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_hylxb IS 'Member types.';


--
-- Name: COLUMN tb_kh_hylxb.fds_hylxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fds_hylxbm IS 'site and three digits';


--
-- Name: COLUMN tb_kh_hylxb.fds_hylxmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fds_hylxmc IS 'name';


--
-- Name: COLUMN tb_kh_hylxb.fdn_hfje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdn_hfje IS 'entry fee';


--
-- Name: COLUMN tb_kh_hylxb.fdn_jfhs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdn_jfhs IS 'conversion into points';


--
-- Name: COLUMN tb_kh_hylxb.fdn_sxjf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdn_sxjf IS 'points required';


--
-- Name: COLUMN tb_kh_hylxb.fdn_yhzk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdn_yhzk IS 'discount, percent';


--
-- Name: COLUMN tb_kh_hylxb.fdn_yhje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdn_yhje IS 'discount amount';


--
-- Name: COLUMN tb_kh_hylxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_hylxb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_hylxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_hylxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_hylxb.fdn_tybs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxb.fdn_tybs IS 'out of use';


--
-- Name: tb_kh_hylxzh; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_hylxzh (
    fds_djbm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_yhylxbm character varying(6) COLLATE pg_catalog."C",
    fds_xhylxbm character varying(6) COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fdd_djrq timestamp(0) without time zone,
    fds_bz character varying(60) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_hylxzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_hylxzh IS 'Changes of a member''s type.';


--
-- Name: COLUMN tb_kh_hylxzh.fds_djbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_djbm IS 'yymmdd and four digits';


--
-- Name: COLUMN tb_kh_hylxzh.fds_yhylxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_yhylxbm IS 'former type';


--
-- Name: COLUMN tb_kh_hylxzh.fds_xhylxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_xhylxbm IS 'new type';


--
-- Name: COLUMN tb_kh_hylxzh.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_hylxzh.fdd_djrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fdd_djrq IS 'date';


--
-- Name: COLUMN tb_kh_hylxzh.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_kh_hylxzh.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_hylxzh.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_hylxzh.fds_ywdbm IS 'business site';


--
-- Name: tb_kh_jfhgb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_jfhgb (
    fds_hgbm character varying(15) NOT NULL COLLATE pg_catalog."C",
    fds_hybm character varying(10) COLLATE pg_catalog."C",
    fds_hdbm character varying(8) COLLATE pg_catalog."C",
    fdn_sxjf integer,
    fdd_hgrq timestamp(0) without time zone,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_jfhgb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_jfhgb IS 'Points spent by members.';


--
-- Name: COLUMN tb_kh_jfhgb.fds_hgbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fds_hgbm IS 'membership and five digits';


--
-- Name: COLUMN tb_kh_jfhgb.fds_hybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fds_hybm IS 'membership';


--
-- Name: COLUMN tb_kh_jfhgb.fds_hdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fds_hdbm IS 'offer';


--
-- Name: COLUMN tb_kh_jfhgb.fdn_sxjf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fdn_sxjf IS 'points';


--
-- Name: COLUMN tb_kh_jfhgb.fdd_hgrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fdd_hgrq IS 'date';


--
-- Name: COLUMN tb_kh_jfhgb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_jfhgb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_jfhgb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_jfhgb.fds_ywdbm IS 'business site';


--
-- Name: tb_kh_khwjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_khwjb (
    fds_bm character varying(26) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_ztbm character varying(13) COLLATE pg_catalog."C",
    fds_wtbm character varying(16) COLLATE pg_catalog."C",
    fds_dabm character varying(18) COLLATE pg_catalog."C",
    fds_danr character varying(255) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdd_wjrq timestamp(0) without time zone
);


--
-- Name: TABLE tb_kh_khwjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_khwjb IS 'The answers that customers gave.';


--
-- Name: COLUMN tb_kh_khwjb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_bm IS 'customer followed by answer';


--
-- Name: COLUMN tb_kh_khwjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_khwjb.fds_ztbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_ztbm IS 'questionnaire';


--
-- Name: COLUMN tb_kh_khwjb.fds_wtbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_wtbm IS 'question';


--
-- Name: COLUMN tb_kh_khwjb.fds_dabm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_dabm IS 'answer';


--
-- Name: COLUMN tb_kh_khwjb.fds_danr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_danr IS 'text';


--
-- Name: COLUMN tb_kh_khwjb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_khwjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_khwjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_khwjb.fdd_wjrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_khwjb.fdd_wjrq IS 'day of answering';


--
-- Name: tb_kh_lxhdb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_lxhdb (
    fds_hdbm character varying(12) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(10) COLLATE pg_catalog."C",
    fds_hdzt character varying(30) COLLATE pg_catalog."C",
    fds_hdlx character varying(6) COLLATE pg_catalog."C",
    fds_yxbm character varying(12) COLLATE pg_catalog."C",
    fds_yxj character varying(6) COLLATE pg_catalog."C",
    fdd_kssj timestamp(0) without time zone,
    fdd_jssj timestamp(0) without time zone,
    fdd_jhcxsj numeric(18,2),
    fdd_tqsj timestamp(0) without time zone,
    fds_hdms character varying(4099) COLLATE pg_catalog."C",
    fdb_wcbz integer DEFAULT 0 NOT NULL,
    fds_cjczy character varying(8) COLLATE pg_catalog."C",
    fdd_cjsj timestamp(0) without time zone,
    fds_xgczy character varying(8) COLLATE pg_catalog."C",
    fdd_xgsj timestamp(0) without time zone,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdd_jskssj timestamp(0) without time zone,
    fdd_jsjssj timestamp(0) without time zone,
    fdd_sjcxsj numeric(18,2),
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_ggbm character varying(9) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_lxhdb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_lxhdb IS 'Follow-ups and return visits.';


--
-- Name: COLUMN tb_kh_lxhdb.fds_hdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_hdbm IS 'customer and two digits';


--
-- Name: COLUMN tb_kh_lxhdb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_lxhdb.fds_hdzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_hdzt IS 'subject (dictionary 050 or 042)';


--
-- Name: COLUMN tb_kh_lxhdb.fds_hdlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_hdlx IS '跟踪 or 回访, or a type (dictionary 041)';


--
-- Name: COLUMN tb_kh_lxhdb.fds_yxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_yxbm IS 'intention';


--
-- Name: COLUMN tb_kh_lxhdb.fds_yxj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_yxj IS 'manner (dictionary 065)';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_kssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_kssj IS 'planned start';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_jssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_jssj IS 'planned end';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_jhcxsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_jhcxsj IS 'planned minutes';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_tqsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_tqsj IS 'time of the reminder';


--
-- Name: COLUMN tb_kh_lxhdb.fds_hdms; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_hdms IS 'description';


--
-- Name: COLUMN tb_kh_lxhdb.fdb_wcbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdb_wcbz IS 'done';


--
-- Name: COLUMN tb_kh_lxhdb.fds_cjczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_cjczy IS 'operator who created it';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_cjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_cjsj IS 'time of creation';


--
-- Name: COLUMN tb_kh_lxhdb.fds_xgczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_xgczy IS 'operator of the last change';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_xgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_xgsj IS 'time of the last change';


--
-- Name: COLUMN tb_kh_lxhdb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_lxhdb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_czybm IS 'salesman who made it';


--
-- Name: COLUMN tb_kh_lxhdb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_jskssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_jskssj IS 'actual start';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_jsjssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_jsjssj IS 'actual end';


--
-- Name: COLUMN tb_kh_lxhdb.fdd_sjcxsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fdd_sjcxsj IS 'actual minutes';


--
-- Name: COLUMN tb_kh_lxhdb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_lxhdb.fds_ggbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_lxhdb.fds_ggbm IS 'advert';


--
-- Name: tb_kh_qtlxr; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_qtlxr (
    fds_lxrbm character varying(12) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(10) COLLATE pg_catalog."C",
    fds_lxrxm character varying(20) COLLATE pg_catalog."C",
    fds_lxrxb character varying(6) COLLATE pg_catalog."C",
    fdd_csrq timestamp(0) without time zone,
    fds_lxrgx character varying(6) COLLATE pg_catalog."C",
    fds_lxdh character varying(30) COLLATE pg_catalog."C",
    fds_sjhm character varying(30) COLLATE pg_catalog."C",
    fds_lxrjs character varying(6) COLLATE pg_catalog."C",
    fds_bz character varying(50) COLLATE pg_catalog."C",
    fds_cjczy character varying(8) COLLATE pg_catalog."C",
    fdd_cjsj timestamp(0) without time zone,
    fds_xgczy character varying(8) COLLATE pg_catalog."C",
    fdd_xgsj timestamp(0) without time zone,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_qtlxr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_qtlxr IS 'A customer''s other contacts.';


--
-- Name: COLUMN tb_kh_qtlxr.fds_lxrbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_lxrbm IS 'customer and two digits';


--
-- Name: COLUMN tb_kh_qtlxr.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_qtlxr.fds_lxrxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_lxrxm IS 'name';


--
-- Name: COLUMN tb_kh_qtlxr.fds_lxrxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_lxrxb IS 'sex';


--
-- Name: COLUMN tb_kh_qtlxr.fdd_csrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fdd_csrq IS 'date of birth';


--
-- Name: COLUMN tb_kh_qtlxr.fds_lxrgx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_lxrgx IS 'relation (dictionary 055)';


--
-- Name: COLUMN tb_kh_qtlxr.fds_lxdh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_lxdh IS 'telephone';


--
-- Name: COLUMN tb_kh_qtlxr.fds_sjhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_sjhm IS 'mobile';


--
-- Name: COLUMN tb_kh_qtlxr.fds_lxrjs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_lxrjs IS 'role (dictionary 056)';


--
-- Name: COLUMN tb_kh_qtlxr.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_kh_qtlxr.fds_cjczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_cjczy IS 'operator who created it';


--
-- Name: COLUMN tb_kh_qtlxr.fdd_cjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fdd_cjsj IS 'time of creation';


--
-- Name: COLUMN tb_kh_qtlxr.fds_xgczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_xgczy IS 'operator of the last change';


--
-- Name: COLUMN tb_kh_qtlxr.fdd_xgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fdd_xgsj IS 'time of the last change';


--
-- Name: COLUMN tb_kh_qtlxr.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_qtlxr.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_qtlxr.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_qtlxr.fds_ywdbm IS 'business site';


--
-- Name: tb_kh_rhdjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_rhdjb (
    fds_hybm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_hylxbm character varying(6) COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fdn_hykh character varying(30) COLLATE pg_catalog."C",
    fdd_rhrq timestamp(0) without time zone,
    fdn_rhfy numeric(18,2),
    fds_bz character varying(60) COLLATE pg_catalog."C",
    fds_hyzt character varying(1) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_thyy character varying(255) COLLATE pg_catalog."C",
    fdn_hyzh numeric(18,2),
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdn_hyjf integer DEFAULT 0 NOT NULL,
    fdn_thje numeric(18,2)
);


--
-- Name: TABLE tb_kh_rhdjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_rhdjb IS 'Memberships.';


--
-- Name: COLUMN tb_kh_rhdjb.fds_hybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_hybm IS 'B and nine digits';


--
-- Name: COLUMN tb_kh_rhdjb.fds_hylxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_hylxbm IS 'member type';


--
-- Name: COLUMN tb_kh_rhdjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_rhdjb.fdn_hykh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdn_hykh IS 'card number';


--
-- Name: COLUMN tb_kh_rhdjb.fdd_rhrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdd_rhrq IS 'day of joining';


--
-- Name: COLUMN tb_kh_rhdjb.fdn_rhfy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdn_rhfy IS 'entry fee';


--
-- Name: COLUMN tb_kh_rhdjb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_kh_rhdjb.fds_hyzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_hyzt IS '0 member, 1 withdrawn';


--
-- Name: COLUMN tb_kh_rhdjb.fds_thyy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_thyy IS 'reason for withdrawing';


--
-- Name: COLUMN tb_kh_rhdjb.fdn_hyzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdn_hyzh IS 'account number';


--
-- Name: COLUMN tb_kh_rhdjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_rhdjb.fds_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_rhdjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_rhdjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_rhdjb.fdn_hyjf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdn_hyjf IS 'points';


--
-- Name: COLUMN tb_kh_rhdjb.fdn_thje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_rhdjb.fdn_thje IS 'amount returned on withdrawal';


--
-- Name: tb_kh_wjdab; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_wjdab (
    fds_dabm character varying(18) NOT NULL COLLATE pg_catalog."C",
    fds_wtbm character varying(16) COLLATE pg_catalog."C",
    fds_ztbm character varying(13) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_danr character varying(50) COLLATE pg_catalog."C",
    fdn_dapx integer
);


--
-- Name: TABLE tb_kh_wjdab; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_wjdab IS 'The answers offered to a question.';


--
-- Name: COLUMN tb_kh_wjdab.fds_dabm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fds_dabm IS 'question and two digits';


--
-- Name: COLUMN tb_kh_wjdab.fds_wtbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fds_wtbm IS 'question';


--
-- Name: COLUMN tb_kh_wjdab.fds_ztbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fds_ztbm IS 'questionnaire';


--
-- Name: COLUMN tb_kh_wjdab.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_wjdab.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_wjdab.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_wjdab.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_wjdab.fds_danr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fds_danr IS 'text';


--
-- Name: COLUMN tb_kh_wjdab.fdn_dapx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjdab.fdn_dapx IS 'position';


--
-- Name: tb_kh_wjnrb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_wjnrb (
    fds_wtbm character varying(16) NOT NULL COLLATE pg_catalog."C",
    fds_ztbm character varying(13) COLLATE pg_catalog."C",
    fds_wtmc character varying(50) COLLATE pg_catalog."C",
    fds_dalx character varying(1) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdn_px integer
);


--
-- Name: TABLE tb_kh_wjnrb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_wjnrb IS 'Questions.';


--
-- Name: COLUMN tb_kh_wjnrb.fds_wtbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fds_wtbm IS 'questionnaire and three digits';


--
-- Name: COLUMN tb_kh_wjnrb.fds_ztbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fds_ztbm IS 'questionnaire';


--
-- Name: COLUMN tb_kh_wjnrb.fds_wtmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fds_wtmc IS 'text';


--
-- Name: COLUMN tb_kh_wjnrb.fds_dalx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fds_dalx IS '0 free text, 1 single choice, 2 multiple choice';


--
-- Name: COLUMN tb_kh_wjnrb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_wjnrb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_wjnrb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_wjnrb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_wjnrb.fdn_px; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjnrb.fdn_px IS 'position';


--
-- Name: tb_kh_wjzjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_wjzjb (
    fds_ztbm character varying(13) NOT NULL COLLATE pg_catalog."C",
    fds_ztmc character varying(30) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_wjzjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_wjzjb IS 'Questionnaires.';


--
-- Name: COLUMN tb_kh_wjzjb.fds_ztbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fds_ztbm IS 'site, date and two digits';


--
-- Name: COLUMN tb_kh_wjzjb.fds_ztmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fds_ztmc IS 'title';


--
-- Name: COLUMN tb_kh_wjzjb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_kh_wjzjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_kh_wjzjb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_wjzjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_wjzjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_wjzjb.fds_czybm IS 'operator who entered it';


--
-- Name: tb_kh_xmzjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_kh_xmzjb (
    fds_bm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_zjrq timestamp(0) without time zone,
    fds_yxmbm character varying(6) COLLATE pg_catalog."C",
    fds_xxmbm character varying(6) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_lx character varying(1) COLLATE pg_catalog."C",
    fds_yywy character varying(8) COLLATE pg_catalog."C",
    fds_xywy character varying(8) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_kh_xmzjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_kh_xmzjb IS 'Transfers of a customer to another salesman or project.';


--
-- Name: COLUMN tb_kh_xmzjb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_bm IS 'customer and two digits';


--
-- Name: COLUMN tb_kh_xmzjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_kh_xmzjb.fds_zjrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_zjrq IS 'date';


--
-- Name: COLUMN tb_kh_xmzjb.fds_yxmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_yxmbm IS 'former project';


--
-- Name: COLUMN tb_kh_xmzjb.fds_xxmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_xxmbm IS 'new project';


--
-- Name: COLUMN tb_kh_xmzjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_kh_xmzjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_kh_xmzjb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_kh_xmzjb.fds_lx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_lx IS '0 to a salesman, 1 to a project';


--
-- Name: COLUMN tb_kh_xmzjb.fds_yywy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_yywy IS 'former salesman';


--
-- Name: COLUMN tb_kh_xmzjb.fds_xywy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_kh_xmzjb.fds_xywy IS 'new salesman';


--
-- Name: tb_xs_fksjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_fksjb (
    fds_sjbm character varying(13) NOT NULL COLLATE pg_catalog."C",
    fds_djbh character varying(13) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_ejfybm character varying(9) COLLATE pg_catalog."C",
    fdn_ysje numeric(18,2) DEFAULT 0 NOT NULL,
    fds_sjzy character varying(30) COLLATE pg_catalog."C",
    fdn_yfje numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_sqje numeric(18,2) DEFAULT 0 NOT NULL,
    fdd_ysrq timestamp(0) without time zone,
    fdd_scsj timestamp(0) without time zone,
    fdd_clrq timestamp(0) without time zone,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_fksjbm character varying(8) COLLATE pg_catalog."C",
    fds_xsybm character varying(8) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_fksjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_fksjb IS 'Schedule lines: what is owed under a sale, a reservation or a membership.';


--
-- Name: COLUMN tb_xs_fksjb.fds_sjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_sjbm IS 'deal and three digits';


--
-- Name: COLUMN tb_xs_fksjb.fds_djbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_djbh IS 'deal';


--
-- Name: COLUMN tb_xs_fksjb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_xs_fksjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_xs_fksjb.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_ejfybm IS 'fee item';


--
-- Name: COLUMN tb_xs_fksjb.fdn_ysje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdn_ysje IS 'amount due';


--
-- Name: COLUMN tb_xs_fksjb.fds_sjzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_sjzy IS 'summary';


--
-- Name: COLUMN tb_xs_fksjb.fdn_yfje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdn_yfje IS 'paid: the sum of its receipt lines';


--
-- Name: COLUMN tb_xs_fksjb.fdn_sqje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdn_sqje IS 'outstanding: due less paid';


--
-- Name: COLUMN tb_xs_fksjb.fdd_ysrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdd_ysrq IS 'due date';


--
-- Name: COLUMN tb_xs_fksjb.fdd_scsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdd_scsj IS 'time of withdrawal';


--
-- Name: COLUMN tb_xs_fksjb.fdd_clrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdd_clrq IS 'day it was dealt with';


--
-- Name: COLUMN tb_xs_fksjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fdb_scbs IS 'withdrawn';


--
-- Name: COLUMN tb_xs_fksjb.fds_fksjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_fksjbm IS 'event of the payment method; empty when added by hand';


--
-- Name: COLUMN tb_xs_fksjb.fds_xsybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_xsybm IS 'salesman';


--
-- Name: COLUMN tb_xs_fksjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_fksjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_fksjb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_fksjb.fds_xmbm IS 'project';


--
-- Name: tb_xs_htb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_htb (
    fds_xsdjh character varying(15) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_ht01 integer DEFAULT 0 NOT NULL,
    fdb_ht02 integer DEFAULT 0 NOT NULL,
    fdb_ht03 integer DEFAULT 0 NOT NULL,
    fdb_ht04 integer DEFAULT 0 NOT NULL,
    fdb_ht05 integer DEFAULT 0 NOT NULL,
    fdb_ht06 integer DEFAULT 0 NOT NULL,
    fdb_ht07 integer DEFAULT 0 NOT NULL,
    fdb_ht08 integer DEFAULT 0 NOT NULL,
    fdb_ht09 integer DEFAULT 0 NOT NULL,
    fdb_ht10 integer DEFAULT 0 NOT NULL,
    fdb_ht11 integer DEFAULT 0 NOT NULL,
    fdb_ht12 integer DEFAULT 0 NOT NULL,
    fdb_ht13 integer DEFAULT 0 NOT NULL,
    fdb_ht14 integer DEFAULT 0 NOT NULL,
    fdb_ht15 integer DEFAULT 0 NOT NULL,
    fds_ht19 character varying(10) COLLATE pg_catalog."C",
    fds_ht20 character varying(10) COLLATE pg_catalog."C",
    fds_ht21 character varying(10) COLLATE pg_catalog."C",
    fds_ht22 character varying(10) COLLATE pg_catalog."C",
    fds_ht23 character varying(10) COLLATE pg_catalog."C",
    fds_ht24 character varying(10) COLLATE pg_catalog."C",
    fds_ht25 character varying(10) COLLATE pg_catalog."C",
    fds_ht26 character varying(50) COLLATE pg_catalog."C",
    fds_ht27 character varying(50) COLLATE pg_catalog."C",
    fds_ht28 character varying(50) COLLATE pg_catalog."C",
    fds_ht29 character varying(50) COLLATE pg_catalog."C",
    fds_ht30 character varying(50) COLLATE pg_catalog."C",
    fds_ht31 character varying(50) COLLATE pg_catalog."C",
    fds_ht32 character varying(50) COLLATE pg_catalog."C",
    fds_ht33 character varying(50) COLLATE pg_catalog."C",
    fds_ht34 character varying(50) COLLATE pg_catalog."C",
    fds_ht35 character varying(50) COLLATE pg_catalog."C",
    fds_ht36 character varying(50) COLLATE pg_catalog."C",
    fds_ht40 character varying(100) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_htb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_htb IS 'What one sale fills into its contract.';


--
-- Name: COLUMN tb_xs_htb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_xsdjh IS 'sale';


--
-- Name: COLUMN tb_xs_htb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_xs_htb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_xs_htb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_htb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_htb.fdb_ht01; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht01 IS 'choice 1';


--
-- Name: COLUMN tb_xs_htb.fdb_ht02; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht02 IS 'choice 2';


--
-- Name: COLUMN tb_xs_htb.fdb_ht03; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht03 IS 'choice 3';


--
-- Name: COLUMN tb_xs_htb.fdb_ht04; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht04 IS 'choice 4';


--
-- Name: COLUMN tb_xs_htb.fdb_ht05; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht05 IS 'choice 5';


--
-- Name: COLUMN tb_xs_htb.fdb_ht06; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht06 IS 'choice 6';


--
-- Name: COLUMN tb_xs_htb.fdb_ht07; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht07 IS 'choice 7';


--
-- Name: COLUMN tb_xs_htb.fdb_ht08; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht08 IS 'choice 8';


--
-- Name: COLUMN tb_xs_htb.fdb_ht09; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht09 IS 'choice 9';


--
-- Name: COLUMN tb_xs_htb.fdb_ht10; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht10 IS 'choice 10';


--
-- Name: COLUMN tb_xs_htb.fdb_ht11; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht11 IS 'choice 11';


--
-- Name: COLUMN tb_xs_htb.fdb_ht12; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht12 IS 'choice 12';


--
-- Name: COLUMN tb_xs_htb.fdb_ht13; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht13 IS 'choice 13';


--
-- Name: COLUMN tb_xs_htb.fdb_ht14; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht14 IS 'choice 14';


--
-- Name: COLUMN tb_xs_htb.fdb_ht15; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fdb_ht15 IS 'choice 15';


--
-- Name: COLUMN tb_xs_htb.fds_ht19; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht19 IS 'blank 19';


--
-- Name: COLUMN tb_xs_htb.fds_ht20; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht20 IS 'blank 20';


--
-- Name: COLUMN tb_xs_htb.fds_ht21; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht21 IS 'blank 21';


--
-- Name: COLUMN tb_xs_htb.fds_ht22; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht22 IS 'blank 22';


--
-- Name: COLUMN tb_xs_htb.fds_ht23; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht23 IS 'blank 23';


--
-- Name: COLUMN tb_xs_htb.fds_ht24; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht24 IS 'blank 24';


--
-- Name: COLUMN tb_xs_htb.fds_ht25; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht25 IS 'blank 25';


--
-- Name: COLUMN tb_xs_htb.fds_ht26; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht26 IS 'blank 26';


--
-- Name: COLUMN tb_xs_htb.fds_ht27; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht27 IS 'blank 27';


--
-- Name: COLUMN tb_xs_htb.fds_ht28; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht28 IS 'blank 28';


--
-- Name: COLUMN tb_xs_htb.fds_ht29; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht29 IS 'blank 29';


--
-- Name: COLUMN tb_xs_htb.fds_ht30; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht30 IS 'blank 30';


--
-- Name: COLUMN tb_xs_htb.fds_ht31; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht31 IS 'blank 31';


--
-- Name: COLUMN tb_xs_htb.fds_ht32; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht32 IS 'blank 32';


--
-- Name: COLUMN tb_xs_htb.fds_ht33; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht33 IS 'blank 33';


--
-- Name: COLUMN tb_xs_htb.fds_ht34; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht34 IS 'blank 34';


--
-- Name: COLUMN tb_xs_htb.fds_ht35; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht35 IS 'blank 35';


--
-- Name: COLUMN tb_xs_htb.fds_ht36; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht36 IS 'the buyer''s name';


--
-- Name: COLUMN tb_xs_htb.fds_ht40; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htb.fds_ht40 IS 'the long blank';


--
-- Name: tb_xs_htmb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_htmb (
    fds_mbbm character varying(9) NOT NULL COLLATE pg_catalog."C",
    fds_mbmc character varying(50) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdb_zd001 integer DEFAULT 0 NOT NULL,
    fdb_zd002 integer DEFAULT 0 NOT NULL,
    fdb_zd003 integer DEFAULT 0 NOT NULL,
    fdb_zd004 integer DEFAULT 0 NOT NULL,
    fdb_zd005 integer DEFAULT 0 NOT NULL,
    fdb_zd006 integer DEFAULT 0 NOT NULL,
    fdb_zd007 integer DEFAULT 0 NOT NULL,
    fdb_zd008 integer DEFAULT 0 NOT NULL,
    fdb_zd009 integer DEFAULT 0 NOT NULL,
    fdb_zd010 integer DEFAULT 0 NOT NULL,
    fdb_zd011 integer DEFAULT 0 NOT NULL,
    fdb_zd012 integer DEFAULT 0 NOT NULL,
    fdb_zd013 integer DEFAULT 0 NOT NULL,
    fdb_zd014 integer DEFAULT 0 NOT NULL,
    fdb_zd015 integer DEFAULT 0 NOT NULL,
    fdb_zd016 integer DEFAULT 0 NOT NULL,
    fdb_zd017 integer DEFAULT 0 NOT NULL,
    fdb_zd018 integer DEFAULT 0 NOT NULL,
    fdb_zd019 integer DEFAULT 0 NOT NULL,
    fdb_zd020 integer DEFAULT 0 NOT NULL,
    fdb_zd021 integer DEFAULT 0 NOT NULL,
    fdb_zd022 integer DEFAULT 0 NOT NULL,
    fdb_zd023 integer DEFAULT 0 NOT NULL,
    fdb_zd024 integer DEFAULT 0 NOT NULL,
    fdb_zd025 integer DEFAULT 0 NOT NULL,
    fds_zd001 character varying(10) COLLATE pg_catalog."C",
    fds_zd002 character varying(10) COLLATE pg_catalog."C",
    fds_zd003 character varying(10) COLLATE pg_catalog."C",
    fds_zd004 character varying(10) COLLATE pg_catalog."C",
    fds_zd005 character varying(10) COLLATE pg_catalog."C",
    fds_zd006 character varying(10) COLLATE pg_catalog."C",
    fds_zd007 character varying(10) COLLATE pg_catalog."C",
    fds_zd008 character varying(10) COLLATE pg_catalog."C",
    fds_zd009 character varying(10) COLLATE pg_catalog."C",
    fds_zd010 character varying(10) COLLATE pg_catalog."C",
    fds_zd011 character varying(10) COLLATE pg_catalog."C",
    fds_zd012 character varying(10) COLLATE pg_catalog."C",
    fds_zd013 character varying(10) COLLATE pg_catalog."C",
    fds_zd014 character varying(10) COLLATE pg_catalog."C",
    fds_zd015 character varying(10) COLLATE pg_catalog."C",
    fds_zd016 character varying(10) COLLATE pg_catalog."C",
    fds_zd017 character varying(10) COLLATE pg_catalog."C",
    fds_zd018 character varying(10) COLLATE pg_catalog."C",
    fds_zd019 character varying(10) COLLATE pg_catalog."C",
    fds_zd020 character varying(10) COLLATE pg_catalog."C",
    fds_zd021 character varying(10) COLLATE pg_catalog."C",
    fds_zd022 character varying(10) COLLATE pg_catalog."C",
    fds_zd023 character varying(10) COLLATE pg_catalog."C",
    fds_zd024 character varying(10) COLLATE pg_catalog."C",
    fds_zd025 character varying(10) COLLATE pg_catalog."C",
    fds_zd026 character varying(10) COLLATE pg_catalog."C",
    fds_zd027 character varying(10) COLLATE pg_catalog."C",
    fds_zd028 character varying(10) COLLATE pg_catalog."C",
    fds_zd029 character varying(10) COLLATE pg_catalog."C",
    fds_zd030 character varying(10) COLLATE pg_catalog."C",
    fds_zd031 character varying(10) COLLATE pg_catalog."C",
    fds_zd032 character varying(10) COLLATE pg_catalog."C",
    fds_zd033 character varying(10) COLLATE pg_catalog."C",
    fds_zd034 character varying(10) COLLATE pg_catalog."C",
    fds_zd035 character varying(10) COLLATE pg_catalog."C",
    fds_zd036 character varying(10) COLLATE pg_catalog."C",
    fds_zd037 character varying(10) COLLATE pg_catalog."C",
    fds_zd038 character varying(10) COLLATE pg_catalog."C",
    fds_zd039 character varying(10) COLLATE pg_catalog."C",
    fds_zd040 character varying(10) COLLATE pg_catalog."C",
    fds_zd041 character varying(10) COLLATE pg_catalog."C",
    fds_zd042 character varying(10) COLLATE pg_catalog."C",
    fds_zd043 character varying(10) COLLATE pg_catalog."C",
    fds_zd044 character varying(10) COLLATE pg_catalog."C",
    fds_zd045 character varying(10) COLLATE pg_catalog."C",
    fds_zd046 character varying(10) COLLATE pg_catalog."C",
    fds_zd047 character varying(10) COLLATE pg_catalog."C",
    fds_zd048 character varying(10) COLLATE pg_catalog."C",
    fds_zd049 character varying(10) COLLATE pg_catalog."C",
    fds_zd050 character varying(10) COLLATE pg_catalog."C",
    fds_zd051 character varying(20) COLLATE pg_catalog."C",
    fds_zd052 character varying(20) COLLATE pg_catalog."C",
    fds_zd053 character varying(20) COLLATE pg_catalog."C",
    fds_zd054 character varying(20) COLLATE pg_catalog."C",
    fds_zd055 character varying(20) COLLATE pg_catalog."C",
    fds_zd056 character varying(20) COLLATE pg_catalog."C",
    fds_zd057 character varying(20) COLLATE pg_catalog."C",
    fds_zd058 character varying(20) COLLATE pg_catalog."C",
    fds_zd059 character varying(20) COLLATE pg_catalog."C",
    fds_zd060 character varying(20) COLLATE pg_catalog."C",
    fds_zd061 character varying(20) COLLATE pg_catalog."C",
    fds_zd062 character varying(20) COLLATE pg_catalog."C",
    fds_zd063 character varying(20) COLLATE pg_catalog."C",
    fds_zd064 character varying(20) COLLATE pg_catalog."C",
    fds_zd065 character varying(20) COLLATE pg_catalog."C",
    fds_zd066 character varying(20) COLLATE pg_catalog."C",
    fds_zd067 character varying(20) COLLATE pg_catalog."C",
    fds_zd068 character varying(20) COLLATE pg_catalog."C",
    fds_zd069 character varying(20) COLLATE pg_catalog."C",
    fds_zd070 character varying(10) COLLATE pg_catalog."C",
    fds_zd071 character varying(10) COLLATE pg_catalog."C",
    fds_zd072 character varying(10) COLLATE pg_catalog."C",
    fds_zd073 character varying(10) COLLATE pg_catalog."C",
    fds_zd074 character varying(10) COLLATE pg_catalog."C",
    fds_zd075 character varying(10) COLLATE pg_catalog."C",
    fds_zd076 character varying(10) COLLATE pg_catalog."C",
    fds_zd077 character varying(10) COLLATE pg_catalog."C",
    fds_zd078 character varying(10) COLLATE pg_catalog."C",
    fds_zd079 character varying(10) COLLATE pg_catalog."C",
    fds_zd080 character varying(10) COLLATE pg_catalog."C",
    fds_zd081 character varying(10) COLLATE pg_catalog."C",
    fds_zd082 character varying(10) COLLATE pg_catalog."C",
    fds_zd083 character varying(10) COLLATE pg_catalog."C",
    fds_zd084 character varying(10) COLLATE pg_catalog."C",
    fds_zd085 character varying(10) COLLATE pg_catalog."C",
    fds_zd086 character varying(10) COLLATE pg_catalog."C",
    fds_zd087 character varying(10) COLLATE pg_catalog."C",
    fds_zd088 character varying(10) COLLATE pg_catalog."C",
    fds_zd089 character varying(10) COLLATE pg_catalog."C",
    fds_zd090 character varying(10) COLLATE pg_catalog."C",
    fds_zd091 character varying(10) COLLATE pg_catalog."C",
    fds_zd092 character varying(10) COLLATE pg_catalog."C",
    fds_zd093 character varying(10) COLLATE pg_catalog."C",
    fds_zd094 character varying(10) COLLATE pg_catalog."C",
    fds_zd095 character varying(10) COLLATE pg_catalog."C",
    fds_zd096 character varying(10) COLLATE pg_catalog."C",
    fds_zd097 character varying(10) COLLATE pg_catalog."C",
    fds_zd098 character varying(10) COLLATE pg_catalog."C",
    fds_zd099 character varying(10) COLLATE pg_catalog."C",
    fds_zd100 character varying(10) COLLATE pg_catalog."C",
    fds_zd101 character varying(30) COLLATE pg_catalog."C",
    fds_zd102 character varying(30) COLLATE pg_catalog."C",
    fds_zd103 character varying(30) COLLATE pg_catalog."C",
    fds_zd104 character varying(30) COLLATE pg_catalog."C",
    fds_zd105 character varying(30) COLLATE pg_catalog."C",
    fds_zd106 character varying(30) COLLATE pg_catalog."C",
    fds_zd107 character varying(30) COLLATE pg_catalog."C",
    fds_zd108 character varying(30) COLLATE pg_catalog."C",
    fds_zd109 character varying(30) COLLATE pg_catalog."C",
    fds_zd110 character varying(30) COLLATE pg_catalog."C",
    fds_zd111 character varying(30) COLLATE pg_catalog."C",
    fds_zd112 character varying(30) COLLATE pg_catalog."C",
    fds_zd113 character varying(30) COLLATE pg_catalog."C",
    fds_zd114 character varying(30) COLLATE pg_catalog."C",
    fds_zd115 character varying(30) COLLATE pg_catalog."C",
    fds_zd116 character varying(30) COLLATE pg_catalog."C",
    fds_zd117 character varying(30) COLLATE pg_catalog."C",
    fds_zd118 character varying(30) COLLATE pg_catalog."C",
    fds_zd119 character varying(30) COLLATE pg_catalog."C",
    fds_zd120 character varying(30) COLLATE pg_catalog."C",
    fds_zd121 character varying(50) COLLATE pg_catalog."C",
    fds_zd122 character varying(50) COLLATE pg_catalog."C",
    fds_zd123 character varying(50) COLLATE pg_catalog."C",
    fds_zd124 character varying(50) COLLATE pg_catalog."C",
    fds_zd125 character varying(50) COLLATE pg_catalog."C",
    fds_zd126 character varying(50) COLLATE pg_catalog."C",
    fds_zd127 character varying(50) COLLATE pg_catalog."C",
    fds_zd128 character varying(50) COLLATE pg_catalog."C",
    fds_zd129 character varying(50) COLLATE pg_catalog."C",
    fds_zd130 character varying(50) COLLATE pg_catalog."C",
    fds_zd131 character varying(50) COLLATE pg_catalog."C",
    fds_zd132 character varying(50) COLLATE pg_catalog."C",
    fds_zd133 character varying(50) COLLATE pg_catalog."C",
    fds_zd134 character varying(50) COLLATE pg_catalog."C",
    fds_zd135 character varying(50) COLLATE pg_catalog."C",
    fds_zd136 character varying(50) COLLATE pg_catalog."C",
    fds_zd137 character varying(50) COLLATE pg_catalog."C",
    fds_zd138 character varying(50) COLLATE pg_catalog."C",
    fds_zd139 character varying(50) COLLATE pg_catalog."C",
    fds_zd140 character varying(50) COLLATE pg_catalog."C",
    fds_zd141 character varying(10) COLLATE pg_catalog."C",
    fds_zd142 character varying(10) COLLATE pg_catalog."C",
    fds_zd143 character varying(10) COLLATE pg_catalog."C",
    fds_zd144 character varying(10) COLLATE pg_catalog."C",
    fds_zd145 character varying(10) COLLATE pg_catalog."C",
    fds_zd146 character varying(10) COLLATE pg_catalog."C",
    fds_zd147 character varying(10) COLLATE pg_catalog."C",
    fds_zd148 character varying(10) COLLATE pg_catalog."C",
    fds_zd149 character varying(10) COLLATE pg_catalog."C",
    fds_zd150 character varying(10) COLLATE pg_catalog."C",
    fds_zd151 character varying(60) COLLATE pg_catalog."C",
    fds_zd152 character varying(60) COLLATE pg_catalog."C",
    fds_zd153 character varying(60) COLLATE pg_catalog."C",
    fds_zd154 character varying(60) COLLATE pg_catalog."C",
    fds_zd155 character varying(60) COLLATE pg_catalog."C",
    fds_zd156 character varying(60) COLLATE pg_catalog."C",
    fds_zd157 character varying(60) COLLATE pg_catalog."C",
    fds_zd158 character varying(60) COLLATE pg_catalog."C",
    fds_zd159 character varying(60) COLLATE pg_catalog."C",
    fds_zd160 character varying(60) COLLATE pg_catalog."C",
    fds_zd161 character varying(60) COLLATE pg_catalog."C",
    fds_zd162 character varying(60) COLLATE pg_catalog."C",
    fds_zd163 character varying(60) COLLATE pg_catalog."C",
    fds_zd164 character varying(60) COLLATE pg_catalog."C",
    fds_zd165 character varying(60) COLLATE pg_catalog."C",
    fds_zd166 character varying(60) COLLATE pg_catalog."C",
    fds_zd167 character varying(60) COLLATE pg_catalog."C",
    fds_zd168 character varying(60) COLLATE pg_catalog."C",
    fds_zd169 character varying(60) COLLATE pg_catalog."C",
    fds_zd170 character varying(60) COLLATE pg_catalog."C",
    fds_zd171 character varying(70) COLLATE pg_catalog."C",
    fds_zd172 character varying(70) COLLATE pg_catalog."C",
    fds_zd173 character varying(70) COLLATE pg_catalog."C",
    fds_zd174 character varying(70) COLLATE pg_catalog."C",
    fds_zd175 character varying(70) COLLATE pg_catalog."C",
    fds_zd176 character varying(70) COLLATE pg_catalog."C",
    fds_zd177 character varying(70) COLLATE pg_catalog."C",
    fds_zd178 character varying(70) COLLATE pg_catalog."C",
    fds_zd179 character varying(70) COLLATE pg_catalog."C",
    fds_zd180 character varying(70) COLLATE pg_catalog."C",
    fds_zd181 character varying(80) COLLATE pg_catalog."C",
    fds_zd182 character varying(80) COLLATE pg_catalog."C",
    fds_zd183 character varying(80) COLLATE pg_catalog."C",
    fds_zd184 character varying(80) COLLATE pg_catalog."C",
    fds_zd185 character varying(80) COLLATE pg_catalog."C",
    fds_zd186 character varying(80) COLLATE pg_catalog."C",
    fds_zd187 character varying(80) COLLATE pg_catalog."C",
    fds_zd188 character varying(80) COLLATE pg_catalog."C",
    fds_zd189 character varying(80) COLLATE pg_catalog."C",
    fds_zd190 character varying(80) COLLATE pg_catalog."C",
    fds_zd191 character varying(80) COLLATE pg_catalog."C",
    fds_zd192 character varying(80) COLLATE pg_catalog."C",
    fds_zd193 character varying(80) COLLATE pg_catalog."C",
    fds_zd194 character varying(80) COLLATE pg_catalog."C",
    fds_zd195 character varying(80) COLLATE pg_catalog."C",
    fds_zd196 character varying(80) COLLATE pg_catalog."C",
    fds_zd197 character varying(80) COLLATE pg_catalog."C",
    fds_zd198 character varying(80) COLLATE pg_catalog."C",
    fds_zd199 character varying(80) COLLATE pg_catalog."C",
    fds_zd200 character varying(80) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_htmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_htmb IS 'Contract templates: what is the same in every contract of a project and property type.';


--
-- Name: COLUMN tb_xs_htmb.fds_mbbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_mbbm IS 'site and six digits';


--
-- Name: COLUMN tb_xs_htmb.fds_mbmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_mbmc IS 'name';


--
-- Name: COLUMN tb_xs_htmb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_htmb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_htmb.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_wylx IS 'property type';


--
-- Name: COLUMN tb_xs_htmb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_htmb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd001; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd001 IS 'choice 1';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd002; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd002 IS 'choice 2';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd003; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd003 IS 'choice 3';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd004; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd004 IS 'choice 4';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd005; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd005 IS 'choice 5';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd006; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd006 IS 'choice 6';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd007; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd007 IS 'choice 7';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd008; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd008 IS 'choice 8';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd009; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd009 IS 'choice 9';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd010; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd010 IS 'choice 10';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd011; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd011 IS 'choice 11';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd012; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd012 IS 'choice 12';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd013; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd013 IS 'choice 13';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd014; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd014 IS 'choice 14';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd015; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd015 IS 'choice 15';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd016; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd016 IS 'choice 16';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd017; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd017 IS 'choice 17';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd018; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd018 IS 'choice 18';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd019; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd019 IS 'choice 19';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd020; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd020 IS 'choice 20';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd021; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd021 IS 'choice 21';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd022; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd022 IS 'choice 22';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd023; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd023 IS 'choice 23';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd024; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd024 IS 'choice 24';


--
-- Name: COLUMN tb_xs_htmb.fdb_zd025; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fdb_zd025 IS 'choice 25';


--
-- Name: COLUMN tb_xs_htmb.fds_zd001; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd001 IS 'blank 1';


--
-- Name: COLUMN tb_xs_htmb.fds_zd002; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd002 IS 'blank 2';


--
-- Name: COLUMN tb_xs_htmb.fds_zd003; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd003 IS 'blank 3';


--
-- Name: COLUMN tb_xs_htmb.fds_zd004; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd004 IS 'blank 4';


--
-- Name: COLUMN tb_xs_htmb.fds_zd005; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd005 IS 'blank 5';


--
-- Name: COLUMN tb_xs_htmb.fds_zd006; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd006 IS 'blank 6';


--
-- Name: COLUMN tb_xs_htmb.fds_zd007; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd007 IS 'blank 7';


--
-- Name: COLUMN tb_xs_htmb.fds_zd008; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd008 IS 'blank 8';


--
-- Name: COLUMN tb_xs_htmb.fds_zd009; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd009 IS 'blank 9';


--
-- Name: COLUMN tb_xs_htmb.fds_zd010; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd010 IS 'blank 10';


--
-- Name: COLUMN tb_xs_htmb.fds_zd011; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd011 IS 'blank 11';


--
-- Name: COLUMN tb_xs_htmb.fds_zd012; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd012 IS 'blank 12';


--
-- Name: COLUMN tb_xs_htmb.fds_zd013; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd013 IS 'blank 13';


--
-- Name: COLUMN tb_xs_htmb.fds_zd014; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd014 IS 'blank 14';


--
-- Name: COLUMN tb_xs_htmb.fds_zd015; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd015 IS 'blank 15';


--
-- Name: COLUMN tb_xs_htmb.fds_zd016; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd016 IS 'blank 16';


--
-- Name: COLUMN tb_xs_htmb.fds_zd017; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd017 IS 'blank 17';


--
-- Name: COLUMN tb_xs_htmb.fds_zd018; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd018 IS 'blank 18';


--
-- Name: COLUMN tb_xs_htmb.fds_zd019; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd019 IS 'blank 19';


--
-- Name: COLUMN tb_xs_htmb.fds_zd020; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd020 IS 'blank 20';


--
-- Name: COLUMN tb_xs_htmb.fds_zd021; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd021 IS 'blank 21';


--
-- Name: COLUMN tb_xs_htmb.fds_zd022; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd022 IS 'blank 22';


--
-- Name: COLUMN tb_xs_htmb.fds_zd023; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd023 IS 'blank 23';


--
-- Name: COLUMN tb_xs_htmb.fds_zd024; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd024 IS 'blank 24';


--
-- Name: COLUMN tb_xs_htmb.fds_zd025; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd025 IS 'blank 25';


--
-- Name: COLUMN tb_xs_htmb.fds_zd026; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd026 IS 'blank 26';


--
-- Name: COLUMN tb_xs_htmb.fds_zd027; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd027 IS 'blank 27';


--
-- Name: COLUMN tb_xs_htmb.fds_zd028; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd028 IS 'blank 28';


--
-- Name: COLUMN tb_xs_htmb.fds_zd029; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd029 IS 'blank 29';


--
-- Name: COLUMN tb_xs_htmb.fds_zd030; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd030 IS 'blank 30';


--
-- Name: COLUMN tb_xs_htmb.fds_zd031; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd031 IS 'blank 31';


--
-- Name: COLUMN tb_xs_htmb.fds_zd032; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd032 IS 'blank 32';


--
-- Name: COLUMN tb_xs_htmb.fds_zd033; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd033 IS 'blank 33';


--
-- Name: COLUMN tb_xs_htmb.fds_zd034; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd034 IS 'blank 34';


--
-- Name: COLUMN tb_xs_htmb.fds_zd035; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd035 IS 'blank 35';


--
-- Name: COLUMN tb_xs_htmb.fds_zd036; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd036 IS 'blank 36';


--
-- Name: COLUMN tb_xs_htmb.fds_zd037; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd037 IS 'blank 37';


--
-- Name: COLUMN tb_xs_htmb.fds_zd038; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd038 IS 'blank 38';


--
-- Name: COLUMN tb_xs_htmb.fds_zd039; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd039 IS 'blank 39';


--
-- Name: COLUMN tb_xs_htmb.fds_zd040; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd040 IS 'blank 40';


--
-- Name: COLUMN tb_xs_htmb.fds_zd041; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd041 IS 'blank 41';


--
-- Name: COLUMN tb_xs_htmb.fds_zd042; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd042 IS 'blank 42';


--
-- Name: COLUMN tb_xs_htmb.fds_zd043; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd043 IS 'blank 43';


--
-- Name: COLUMN tb_xs_htmb.fds_zd044; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd044 IS 'blank 44';


--
-- Name: COLUMN tb_xs_htmb.fds_zd045; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd045 IS 'blank 45';


--
-- Name: COLUMN tb_xs_htmb.fds_zd046; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd046 IS 'blank 46';


--
-- Name: COLUMN tb_xs_htmb.fds_zd047; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd047 IS 'blank 47';


--
-- Name: COLUMN tb_xs_htmb.fds_zd048; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd048 IS 'blank 48';


--
-- Name: COLUMN tb_xs_htmb.fds_zd049; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd049 IS 'blank 49';


--
-- Name: COLUMN tb_xs_htmb.fds_zd050; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd050 IS 'blank 50';


--
-- Name: COLUMN tb_xs_htmb.fds_zd051; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd051 IS 'blank 51';


--
-- Name: COLUMN tb_xs_htmb.fds_zd052; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd052 IS 'blank 52';


--
-- Name: COLUMN tb_xs_htmb.fds_zd053; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd053 IS 'blank 53';


--
-- Name: COLUMN tb_xs_htmb.fds_zd054; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd054 IS 'blank 54';


--
-- Name: COLUMN tb_xs_htmb.fds_zd055; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd055 IS 'blank 55';


--
-- Name: COLUMN tb_xs_htmb.fds_zd056; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd056 IS 'blank 56';


--
-- Name: COLUMN tb_xs_htmb.fds_zd057; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd057 IS 'blank 57';


--
-- Name: COLUMN tb_xs_htmb.fds_zd058; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd058 IS 'blank 58';


--
-- Name: COLUMN tb_xs_htmb.fds_zd059; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd059 IS 'blank 59';


--
-- Name: COLUMN tb_xs_htmb.fds_zd060; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd060 IS 'blank 60';


--
-- Name: COLUMN tb_xs_htmb.fds_zd061; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd061 IS 'blank 61';


--
-- Name: COLUMN tb_xs_htmb.fds_zd062; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd062 IS 'blank 62';


--
-- Name: COLUMN tb_xs_htmb.fds_zd063; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd063 IS 'blank 63';


--
-- Name: COLUMN tb_xs_htmb.fds_zd064; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd064 IS 'blank 64';


--
-- Name: COLUMN tb_xs_htmb.fds_zd065; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd065 IS 'blank 65';


--
-- Name: COLUMN tb_xs_htmb.fds_zd066; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd066 IS 'blank 66';


--
-- Name: COLUMN tb_xs_htmb.fds_zd067; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd067 IS 'blank 67';


--
-- Name: COLUMN tb_xs_htmb.fds_zd068; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd068 IS 'blank 68';


--
-- Name: COLUMN tb_xs_htmb.fds_zd069; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd069 IS 'blank 69';


--
-- Name: COLUMN tb_xs_htmb.fds_zd070; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd070 IS 'blank 70';


--
-- Name: COLUMN tb_xs_htmb.fds_zd071; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd071 IS 'blank 71';


--
-- Name: COLUMN tb_xs_htmb.fds_zd072; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd072 IS 'blank 72';


--
-- Name: COLUMN tb_xs_htmb.fds_zd073; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd073 IS 'blank 73';


--
-- Name: COLUMN tb_xs_htmb.fds_zd074; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd074 IS 'blank 74';


--
-- Name: COLUMN tb_xs_htmb.fds_zd075; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd075 IS 'blank 75';


--
-- Name: COLUMN tb_xs_htmb.fds_zd076; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd076 IS 'blank 76';


--
-- Name: COLUMN tb_xs_htmb.fds_zd077; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd077 IS 'blank 77';


--
-- Name: COLUMN tb_xs_htmb.fds_zd078; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd078 IS 'blank 78';


--
-- Name: COLUMN tb_xs_htmb.fds_zd079; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd079 IS 'blank 79';


--
-- Name: COLUMN tb_xs_htmb.fds_zd080; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd080 IS 'blank 80';


--
-- Name: COLUMN tb_xs_htmb.fds_zd081; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd081 IS 'blank 81';


--
-- Name: COLUMN tb_xs_htmb.fds_zd082; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd082 IS 'blank 82';


--
-- Name: COLUMN tb_xs_htmb.fds_zd083; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd083 IS 'blank 83';


--
-- Name: COLUMN tb_xs_htmb.fds_zd084; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd084 IS 'blank 84';


--
-- Name: COLUMN tb_xs_htmb.fds_zd085; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd085 IS 'blank 85';


--
-- Name: COLUMN tb_xs_htmb.fds_zd086; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd086 IS 'blank 86';


--
-- Name: COLUMN tb_xs_htmb.fds_zd087; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd087 IS 'blank 87';


--
-- Name: COLUMN tb_xs_htmb.fds_zd088; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd088 IS 'blank 88';


--
-- Name: COLUMN tb_xs_htmb.fds_zd089; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd089 IS 'blank 89';


--
-- Name: COLUMN tb_xs_htmb.fds_zd090; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd090 IS 'blank 90';


--
-- Name: COLUMN tb_xs_htmb.fds_zd091; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd091 IS 'blank 91';


--
-- Name: COLUMN tb_xs_htmb.fds_zd092; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd092 IS 'blank 92';


--
-- Name: COLUMN tb_xs_htmb.fds_zd093; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd093 IS 'blank 93';


--
-- Name: COLUMN tb_xs_htmb.fds_zd094; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd094 IS 'blank 94';


--
-- Name: COLUMN tb_xs_htmb.fds_zd095; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd095 IS 'blank 95';


--
-- Name: COLUMN tb_xs_htmb.fds_zd096; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd096 IS 'blank 96';


--
-- Name: COLUMN tb_xs_htmb.fds_zd097; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd097 IS 'blank 97';


--
-- Name: COLUMN tb_xs_htmb.fds_zd098; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd098 IS 'blank 98';


--
-- Name: COLUMN tb_xs_htmb.fds_zd099; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd099 IS 'blank 99';


--
-- Name: COLUMN tb_xs_htmb.fds_zd100; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd100 IS 'blank 100';


--
-- Name: COLUMN tb_xs_htmb.fds_zd101; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd101 IS 'blank 101';


--
-- Name: COLUMN tb_xs_htmb.fds_zd102; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd102 IS 'blank 102';


--
-- Name: COLUMN tb_xs_htmb.fds_zd103; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd103 IS 'blank 103';


--
-- Name: COLUMN tb_xs_htmb.fds_zd104; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd104 IS 'blank 104';


--
-- Name: COLUMN tb_xs_htmb.fds_zd105; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd105 IS 'blank 105';


--
-- Name: COLUMN tb_xs_htmb.fds_zd106; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd106 IS 'blank 106';


--
-- Name: COLUMN tb_xs_htmb.fds_zd107; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd107 IS 'blank 107';


--
-- Name: COLUMN tb_xs_htmb.fds_zd108; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd108 IS 'blank 108';


--
-- Name: COLUMN tb_xs_htmb.fds_zd109; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd109 IS 'blank 109';


--
-- Name: COLUMN tb_xs_htmb.fds_zd110; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd110 IS 'blank 110';


--
-- Name: COLUMN tb_xs_htmb.fds_zd111; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd111 IS 'blank 111';


--
-- Name: COLUMN tb_xs_htmb.fds_zd112; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd112 IS 'blank 112';


--
-- Name: COLUMN tb_xs_htmb.fds_zd113; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd113 IS 'blank 113';


--
-- Name: COLUMN tb_xs_htmb.fds_zd114; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd114 IS 'blank 114';


--
-- Name: COLUMN tb_xs_htmb.fds_zd115; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd115 IS 'blank 115';


--
-- Name: COLUMN tb_xs_htmb.fds_zd116; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd116 IS 'blank 116';


--
-- Name: COLUMN tb_xs_htmb.fds_zd117; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd117 IS 'blank 117';


--
-- Name: COLUMN tb_xs_htmb.fds_zd118; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd118 IS 'blank 118';


--
-- Name: COLUMN tb_xs_htmb.fds_zd119; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd119 IS 'blank 119';


--
-- Name: COLUMN tb_xs_htmb.fds_zd120; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd120 IS 'blank 120';


--
-- Name: COLUMN tb_xs_htmb.fds_zd121; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd121 IS 'blank 121';


--
-- Name: COLUMN tb_xs_htmb.fds_zd122; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd122 IS 'blank 122';


--
-- Name: COLUMN tb_xs_htmb.fds_zd123; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd123 IS 'blank 123';


--
-- Name: COLUMN tb_xs_htmb.fds_zd124; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd124 IS 'blank 124';


--
-- Name: COLUMN tb_xs_htmb.fds_zd125; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd125 IS 'blank 125';


--
-- Name: COLUMN tb_xs_htmb.fds_zd126; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd126 IS 'blank 126';


--
-- Name: COLUMN tb_xs_htmb.fds_zd127; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd127 IS 'blank 127';


--
-- Name: COLUMN tb_xs_htmb.fds_zd128; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd128 IS 'blank 128';


--
-- Name: COLUMN tb_xs_htmb.fds_zd129; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd129 IS 'blank 129';


--
-- Name: COLUMN tb_xs_htmb.fds_zd130; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd130 IS 'blank 130';


--
-- Name: COLUMN tb_xs_htmb.fds_zd131; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd131 IS 'blank 131';


--
-- Name: COLUMN tb_xs_htmb.fds_zd132; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd132 IS 'blank 132';


--
-- Name: COLUMN tb_xs_htmb.fds_zd133; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd133 IS 'blank 133';


--
-- Name: COLUMN tb_xs_htmb.fds_zd134; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd134 IS 'blank 134';


--
-- Name: COLUMN tb_xs_htmb.fds_zd135; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd135 IS 'blank 135';


--
-- Name: COLUMN tb_xs_htmb.fds_zd136; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd136 IS 'blank 136';


--
-- Name: COLUMN tb_xs_htmb.fds_zd137; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd137 IS 'blank 137';


--
-- Name: COLUMN tb_xs_htmb.fds_zd138; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd138 IS 'blank 138';


--
-- Name: COLUMN tb_xs_htmb.fds_zd139; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd139 IS 'blank 139';


--
-- Name: COLUMN tb_xs_htmb.fds_zd140; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd140 IS 'blank 140';


--
-- Name: COLUMN tb_xs_htmb.fds_zd141; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd141 IS 'blank 141';


--
-- Name: COLUMN tb_xs_htmb.fds_zd142; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd142 IS 'blank 142';


--
-- Name: COLUMN tb_xs_htmb.fds_zd143; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd143 IS 'blank 143';


--
-- Name: COLUMN tb_xs_htmb.fds_zd144; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd144 IS 'blank 144';


--
-- Name: COLUMN tb_xs_htmb.fds_zd145; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd145 IS 'blank 145';


--
-- Name: COLUMN tb_xs_htmb.fds_zd146; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd146 IS 'blank 146';


--
-- Name: COLUMN tb_xs_htmb.fds_zd147; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd147 IS 'blank 147';


--
-- Name: COLUMN tb_xs_htmb.fds_zd148; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd148 IS 'blank 148';


--
-- Name: COLUMN tb_xs_htmb.fds_zd149; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd149 IS 'blank 149';


--
-- Name: COLUMN tb_xs_htmb.fds_zd150; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd150 IS 'blank 150';


--
-- Name: COLUMN tb_xs_htmb.fds_zd151; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd151 IS 'blank 151';


--
-- Name: COLUMN tb_xs_htmb.fds_zd152; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd152 IS 'blank 152';


--
-- Name: COLUMN tb_xs_htmb.fds_zd153; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd153 IS 'blank 153';


--
-- Name: COLUMN tb_xs_htmb.fds_zd154; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd154 IS 'blank 154';


--
-- Name: COLUMN tb_xs_htmb.fds_zd155; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd155 IS 'blank 155';


--
-- Name: COLUMN tb_xs_htmb.fds_zd156; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd156 IS 'blank 156';


--
-- Name: COLUMN tb_xs_htmb.fds_zd157; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd157 IS 'blank 157';


--
-- Name: COLUMN tb_xs_htmb.fds_zd158; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd158 IS 'blank 158';


--
-- Name: COLUMN tb_xs_htmb.fds_zd159; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd159 IS 'blank 159';


--
-- Name: COLUMN tb_xs_htmb.fds_zd160; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd160 IS 'blank 160';


--
-- Name: COLUMN tb_xs_htmb.fds_zd161; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd161 IS 'blank 161';


--
-- Name: COLUMN tb_xs_htmb.fds_zd162; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd162 IS 'blank 162';


--
-- Name: COLUMN tb_xs_htmb.fds_zd163; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd163 IS 'blank 163';


--
-- Name: COLUMN tb_xs_htmb.fds_zd164; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd164 IS 'blank 164';


--
-- Name: COLUMN tb_xs_htmb.fds_zd165; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd165 IS 'blank 165';


--
-- Name: COLUMN tb_xs_htmb.fds_zd166; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd166 IS 'blank 166';


--
-- Name: COLUMN tb_xs_htmb.fds_zd167; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd167 IS 'blank 167';


--
-- Name: COLUMN tb_xs_htmb.fds_zd168; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd168 IS 'blank 168';


--
-- Name: COLUMN tb_xs_htmb.fds_zd169; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd169 IS 'blank 169';


--
-- Name: COLUMN tb_xs_htmb.fds_zd170; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd170 IS 'blank 170';


--
-- Name: COLUMN tb_xs_htmb.fds_zd171; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd171 IS 'blank 171';


--
-- Name: COLUMN tb_xs_htmb.fds_zd172; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd172 IS 'blank 172';


--
-- Name: COLUMN tb_xs_htmb.fds_zd173; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd173 IS 'blank 173';


--
-- Name: COLUMN tb_xs_htmb.fds_zd174; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd174 IS 'blank 174';


--
-- Name: COLUMN tb_xs_htmb.fds_zd175; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd175 IS 'blank 175';


--
-- Name: COLUMN tb_xs_htmb.fds_zd176; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd176 IS 'blank 176';


--
-- Name: COLUMN tb_xs_htmb.fds_zd177; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd177 IS 'blank 177';


--
-- Name: COLUMN tb_xs_htmb.fds_zd178; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd178 IS 'blank 178';


--
-- Name: COLUMN tb_xs_htmb.fds_zd179; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd179 IS 'blank 179';


--
-- Name: COLUMN tb_xs_htmb.fds_zd180; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd180 IS 'blank 180';


--
-- Name: COLUMN tb_xs_htmb.fds_zd181; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd181 IS 'blank 181';


--
-- Name: COLUMN tb_xs_htmb.fds_zd182; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd182 IS 'blank 182';


--
-- Name: COLUMN tb_xs_htmb.fds_zd183; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd183 IS 'blank 183';


--
-- Name: COLUMN tb_xs_htmb.fds_zd184; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd184 IS 'blank 184';


--
-- Name: COLUMN tb_xs_htmb.fds_zd185; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd185 IS 'blank 185';


--
-- Name: COLUMN tb_xs_htmb.fds_zd186; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd186 IS 'blank 186';


--
-- Name: COLUMN tb_xs_htmb.fds_zd187; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd187 IS 'blank 187';


--
-- Name: COLUMN tb_xs_htmb.fds_zd188; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd188 IS 'blank 188';


--
-- Name: COLUMN tb_xs_htmb.fds_zd189; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd189 IS 'blank 189';


--
-- Name: COLUMN tb_xs_htmb.fds_zd190; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd190 IS 'blank 190';


--
-- Name: COLUMN tb_xs_htmb.fds_zd191; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd191 IS 'blank 191';


--
-- Name: COLUMN tb_xs_htmb.fds_zd192; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd192 IS 'blank 192';


--
-- Name: COLUMN tb_xs_htmb.fds_zd193; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd193 IS 'blank 193';


--
-- Name: COLUMN tb_xs_htmb.fds_zd194; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd194 IS 'blank 194';


--
-- Name: COLUMN tb_xs_htmb.fds_zd195; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd195 IS 'blank 195';


--
-- Name: COLUMN tb_xs_htmb.fds_zd196; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd196 IS 'blank 196';


--
-- Name: COLUMN tb_xs_htmb.fds_zd197; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd197 IS 'blank 197';


--
-- Name: COLUMN tb_xs_htmb.fds_zd198; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd198 IS 'blank 198';


--
-- Name: COLUMN tb_xs_htmb.fds_zd199; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd199 IS 'blank 199';


--
-- Name: COLUMN tb_xs_htmb.fds_zd200; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_htmb.fds_zd200 IS 'blank 200';


--
-- Name: tb_xs_khgmb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_khgmb (
    fds_gmbm character varying(20) NOT NULL COLLATE pg_catalog."C",
    fds_sjbm character varying(10) COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_ghkhbm character varying(8) COLLATE pg_catalog."C",
    fdd_gmrq timestamp(0) without time zone,
    fds_gmyy character varying(60) COLLATE pg_catalog."C",
    fds_lzgx character varying(20) COLLATE pg_catalog."C",
    fds_pzr character varying(30) COLLATE pg_catalog."C",
    fds_jbr character varying(30) COLLATE pg_catalog."C",
    fds_xgwh character varying(20) COLLATE pg_catalog."C",
    fdn_sxf numeric(18,2),
    fds_bz character varying(50) COLLATE pg_catalog."C",
    fds_sjlx character varying(1) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_khgmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_khgmb IS 'Changes of the buyer''s name on a sale or reservation.';


--
-- Name: COLUMN tb_xs_khgmb.fds_gmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_gmbm IS 'deal, former buyer, and two digits if he gives it up again';


--
-- Name: COLUMN tb_xs_khgmb.fds_sjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_sjbm IS 'deal';


--
-- Name: COLUMN tb_xs_khgmb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_khbm IS 'former buyer';


--
-- Name: COLUMN tb_xs_khgmb.fds_ghkhbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_ghkhbm IS 'new buyer';


--
-- Name: COLUMN tb_xs_khgmb.fdd_gmrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fdd_gmrq IS 'date';


--
-- Name: COLUMN tb_xs_khgmb.fds_gmyy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_gmyy IS 'reason';


--
-- Name: COLUMN tb_xs_khgmb.fds_lzgx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_lzgx IS 'how the two are related';


--
-- Name: COLUMN tb_xs_khgmb.fds_pzr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_pzr IS 'approved by';


--
-- Name: COLUMN tb_xs_khgmb.fds_jbr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_jbr IS 'handled by';


--
-- Name: COLUMN tb_xs_khgmb.fds_xgwh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_xgwh IS 'related document';


--
-- Name: COLUMN tb_xs_khgmb.fdn_sxf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fdn_sxf IS 'fee';


--
-- Name: COLUMN tb_xs_khgmb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_xs_khgmb.fds_sjlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_sjlx IS 'C reservation, D sale';


--
-- Name: COLUMN tb_xs_khgmb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_xs_khgmb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_khgmb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_khgmb.fds_ywdbm IS 'business site';


--
-- Name: tb_xs_lfmxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_lfmxb (
    fds_bm character varying(12) NOT NULL COLLATE pg_catalog."C",
    fdd_jdrq timestamp(0) without time zone,
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_jdr character varying(30) COLLATE pg_catalog."C",
    fds_rsfs character varying(20) COLLATE pg_catalog."C",
    fds_sjxz character varying(50) COLLATE pg_catalog."C",
    fds_sjms character varying(4099) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_ggbm character varying(9) COLLATE pg_catalog."C",
    fds_cjczy character varying(8) COLLATE pg_catalog."C",
    fdd_cjsj timestamp(0) without time zone,
    fds_xgczy character varying(8) COLLATE pg_catalog."C",
    fdd_xgsj timestamp(0) without time zone
);


--
-- Name: TABLE tb_xs_lfmxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_lfmxb IS 'Visits and calls.';


--
-- Name: COLUMN tb_xs_lfmxb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_bm IS 'customer and a serial';


--
-- Name: COLUMN tb_xs_lfmxb.fdd_jdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fdd_jdrq IS 'date';


--
-- Name: COLUMN tb_xs_lfmxb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_xs_lfmxb.fds_jdr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_jdr IS 'operator who received the customer';


--
-- Name: COLUMN tb_xs_lfmxb.fds_rsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_rsfs IS '来人 or 来电';


--
-- Name: COLUMN tb_xs_lfmxb.fds_sjxz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_sjxz IS 'subject (dictionary 042)';


--
-- Name: COLUMN tb_xs_lfmxb.fds_sjms; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_sjms IS 'what was discussed';


--
-- Name: COLUMN tb_xs_lfmxb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_lfmxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_lfmxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_lfmxb.fds_ggbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_ggbm IS 'event that brought the customer';


--
-- Name: COLUMN tb_xs_lfmxb.fds_cjczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_cjczy IS 'operator who created it';


--
-- Name: COLUMN tb_xs_lfmxb.fdd_cjsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fdd_cjsj IS 'time of creation';


--
-- Name: COLUMN tb_xs_lfmxb.fds_xgczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fds_xgczy IS 'operator of the last change';


--
-- Name: COLUMN tb_xs_lfmxb.fdd_xgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfmxb.fdd_xgsj IS 'time of the last change';


--
-- Name: tb_xs_lfyxmxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_lfyxmxb (
    fds_bm character varying(23) NOT NULL COLLATE pg_catalog."C",
    fds_lsh character varying(10) COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_dlbm character varying(9) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_yybm character varying(10) COLLATE pg_catalog."C",
    fdn_yxpx integer,
    fds_yxbm character varying(12) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_lfyxmxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_lfyxmxb IS 'Units that a customer is interested in.';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_bm IS 'customer followed by unit';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_lsh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_lsh IS 'serial';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_dlbm IS 'building';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_yybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_yybm IS 'reservation; empty when noted at a visit';


--
-- Name: COLUMN tb_xs_lfyxmxb.fdn_yxpx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fdn_yxpx IS 'order of preference';


--
-- Name: COLUMN tb_xs_lfyxmxb.fds_yxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_lfyxmxb.fds_yxbm IS 'intention';


--
-- Name: tb_xs_rgxmb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_rgxmb (
    fds_rgxmbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_rgxmmc character varying(30) COLLATE pg_catalog."C",
    fdn_yydj numeric(18,2),
    fdb_xmlx integer DEFAULT 0 NOT NULL,
    fds_ztbm character varying(13) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fdn_blts integer
);


--
-- Name: TABLE tb_xs_rgxmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_rgxmb IS 'Subscription items: the campaigns under which reservations are taken.';


--
-- Name: COLUMN tb_xs_rgxmb.fds_rgxmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fds_rgxmbm IS 'project and two digits';


--
-- Name: COLUMN tb_xs_rgxmb.fds_rgxmmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fds_rgxmmc IS 'name';


--
-- Name: COLUMN tb_xs_rgxmb.fdn_yydj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fdn_yydj IS 'earnest money';


--
-- Name: COLUMN tb_xs_rgxmb.fdb_xmlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fdb_xmlx IS 'on offer';


--
-- Name: COLUMN tb_xs_rgxmb.fds_ztbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fds_ztbm IS 'questionnaire';


--
-- Name: COLUMN tb_xs_rgxmb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_xs_rgxmb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_xs_rgxmb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_rgxmb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_rgxmb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_rgxmb.fdn_blts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_rgxmb.fdn_blts IS 'days that a chosen unit is held';


--
-- Name: tb_xs_thfjlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_thfjlb (
    fds_xsdjh character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_lx character varying(1) COLLATE pg_catalog."C",
    fdd_thfrq timestamp(0) without time zone,
    fds_thfyy character varying(50) COLLATE pg_catalog."C",
    fds_pzr character varying(30) COLLATE pg_catalog."C",
    fds_xgwh character varying(30) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fdn_tfje numeric(18,2),
    fdn_tffj numeric(18,2),
    fds_hhxsdjh character varying(10) COLLATE pg_catalog."C",
    fds_hhfcbm character varying(15) COLLATE pg_catalog."C",
    fds_hhxmbm character varying(6) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_hhkhbm character varying(8) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_thfjlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_thfjlb IS 'Refunds, unit changes and resales; each cancels its sale.';


--
-- Name: COLUMN tb_xs_thfjlb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_xsdjh IS 'the cancelled sale';


--
-- Name: COLUMN tb_xs_thfjlb.fds_lx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_lx IS '0 refund, 1 unit change, 2 resale';


--
-- Name: COLUMN tb_xs_thfjlb.fdd_thfrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fdd_thfrq IS 'date';


--
-- Name: COLUMN tb_xs_thfjlb.fds_thfyy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_thfyy IS 'reason';


--
-- Name: COLUMN tb_xs_thfjlb.fds_pzr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_pzr IS 'approved by';


--
-- Name: COLUMN tb_xs_thfjlb.fds_xgwh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_xgwh IS 'related document';


--
-- Name: COLUMN tb_xs_thfjlb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_fcbm IS 'unit of the cancelled sale';


--
-- Name: COLUMN tb_xs_thfjlb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_xmbm IS 'project of the cancelled sale';


--
-- Name: COLUMN tb_xs_thfjlb.fdn_tfje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fdn_tfje IS 'price of the cancelled sale';


--
-- Name: COLUMN tb_xs_thfjlb.fdn_tffj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fdn_tffj IS 'penalty';


--
-- Name: COLUMN tb_xs_thfjlb.fds_hhxsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_hhxsdjh IS 'the new sale';


--
-- Name: COLUMN tb_xs_thfjlb.fds_hhfcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_hhfcbm IS 'the new unit';


--
-- Name: COLUMN tb_xs_thfjlb.fds_hhxmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_hhxmbm IS 'project of the new unit';


--
-- Name: COLUMN tb_xs_thfjlb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_xs_thfjlb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_thfjlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_thfjlb.fds_hhkhbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_thfjlb.fds_hhkhbm IS 'the new buyer';


--
-- Name: tb_xs_xkb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_xkb (
    fds_bm character varying(20) NOT NULL COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_dlbm character varying(9) COLLATE pg_catalog."C",
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fds_dwyf text COLLATE pg_catalog."C",
    fds_twmc character varying(60) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_sfxs integer DEFAULT 1 NOT NULL
);


--
-- Name: TABLE tb_xs_xkb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_xkb IS 'Stored sales charts.';


--
-- Name: COLUMN tb_xs_xkb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_bm IS 'property type and building, or project and a serial for a custom chart';


--
-- Name: COLUMN tb_xs_xkb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_xkb.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_dlbm IS 'building; empty for a custom chart';


--
-- Name: COLUMN tb_xs_xkb.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_wylx IS 'property type; empty for a custom chart';


--
-- Name: COLUMN tb_xs_xkb.fds_dwyf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_dwyf IS 'the layout';


--
-- Name: COLUMN tb_xs_xkb.fds_twmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_twmc IS 'name of a custom chart';


--
-- Name: COLUMN tb_xs_xkb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_xkb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_xkb.fdb_sfxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkb.fdb_sfxs IS 'shown';


--
-- Name: tb_xs_xkbxs; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_xkbxs (
    fds_zdbm character varying(20) NOT NULL COLLATE pg_catalog."C",
    fds_zdmc character varying(30) COLLATE pg_catalog."C",
    fds_zdlx character varying(15) COLLATE pg_catalog."C",
    fdb_xsbz integer DEFAULT 0 NOT NULL,
    fdn_xspx integer,
    fds_xsyf character varying(255) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_xkbxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_xkbxs IS 'What a cell of the sales chart can show.';


--
-- Name: COLUMN tb_xs_xkbxs.fds_zdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkbxs.fds_zdbm IS 'field';


--
-- Name: COLUMN tb_xs_xkbxs.fds_zdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkbxs.fds_zdmc IS 'caption';


--
-- Name: COLUMN tb_xs_xkbxs.fds_zdlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkbxs.fds_zdlx IS 'number, string or datetime';


--
-- Name: COLUMN tb_xs_xkbxs.fdb_xsbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkbxs.fdb_xsbz IS 'shown';


--
-- Name: COLUMN tb_xs_xkbxs.fdn_xspx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkbxs.fdn_xspx IS 'position in the cell';


--
-- Name: COLUMN tb_xs_xkbxs.fds_xsyf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xkbxs.fds_xsyf IS 'expression over tb_zl_fczlb that yields it';


--
-- Name: tb_xs_xsdjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_xsdjb (
    fds_xsdjh character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_yybm character varying(10) DEFAULT ''::character varying NOT NULL COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_fsbm character varying(13) COLLATE pg_catalog."C",
    fds_gmfs character varying(6) COLLATE pg_catalog."C",
    fds_xsybm character varying(8) COLLATE pg_catalog."C",
    fdn_tnmj numeric(18,3),
    fdn_gtmj numeric(18,3),
    fdn_jzmj numeric(18,3),
    fdn_xsmj numeric(18,3),
    fdn_djdj numeric(18,2),
    fdn_djzj numeric(18,2),
    fdn_xsdj numeric(18,2),
    fdn_xszj numeric(18,2),
    fdn_yhbl numeric(18,2),
    fdn_djyh numeric(18,2),
    fdn_zjyh numeric(18,2),
    fdn_fsmj numeric(18,3),
    fdn_fsdjdj numeric(18,2),
    fdn_fsdjzj numeric(18,2),
    fdn_fsxsdj numeric(18,2),
    fdn_fsxszj numeric(18,2),
    fdn_fcxszj numeric(18,2),
    fdn_ajcs numeric(18,2),
    fdn_dknx numeric(18,2),
    fds_xsfs character varying(1) COLLATE pg_catalog."C",
    fds_xszt character varying(1) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fdd_xsrq timestamp(0) without time zone,
    fds_bz character varying(100) COLLATE pg_catalog."C",
    fds_hth character varying(20) DEFAULT ''::character varying NOT NULL COLLATE pg_catalog."C",
    fdd_htrq timestamp(0) without time zone,
    fds_bah character varying(20) COLLATE pg_catalog."C",
    fdd_barq timestamp(0) without time zone,
    fds_ddbh character varying(20) COLLATE pg_catalog."C",
    fdd_ddrq timestamp(0) without time zone,
    fds_xdbh character varying(20) COLLATE pg_catalog."C",
    fdd_xdrq timestamp(0) without time zone,
    fds_qydd character varying(60) COLLATE pg_catalog."C",
    fds_bcgd character varying(255) COLLATE pg_catalog."C",
    fds_tsyd character varying(255) COLLATE pg_catalog."C",
    fdn_mjyxwc integer,
    fdn_zbwc integer,
    fdn_mjdpl integer,
    fdn_mjxpl integer,
    fdd_ydjfrq timestamp(0) without time zone,
    fdd_sjjfrq timestamp(0) without time zone,
    fds_jsfs character varying(1) COLLATE pg_catalog."C",
    fdb_shbz integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_xgczy character varying(8) COLLATE pg_catalog."C",
    fdd_xgsj timestamp(0) without time zone
);


--
-- Name: TABLE tb_xs_xsdjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_xsdjb IS 'Sales: one unit sold to one customer under one payment method.';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xsdjh IS 'D and nine digits';


--
-- Name: COLUMN tb_xs_xsdjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_xs_xsdjb.fds_yybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_yybm IS 'reservation that it took over; empty for none';


--
-- Name: COLUMN tb_xs_xsdjb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_xsdjb.fds_fsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_fsbm IS 'payment method';


--
-- Name: COLUMN tb_xs_xsdjb.fds_gmfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_gmfs IS 'sale type: 预订, 预定 or 签约';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xsybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xsybm IS 'salesman';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_tnmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_tnmj IS 'net area';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_gtmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_gtmj IS 'shared area';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_jzmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_jzmj IS 'gross area';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_xsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_xsmj IS 'sales area';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_djdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_djdj IS 'list unit price';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_djzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_djzj IS 'list total';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_xsdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_xsdj IS 'agreed unit price';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_xszj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_xszj IS 'agreed total';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_yhbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_yhbl IS 'discount, percent';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_djyh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_djyh IS 'discount on the unit price';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_zjyh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_zjyh IS 'discount on the total';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_fsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_fsmj IS 'area of the annex';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_fsdjdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_fsdjdj IS 'list unit price of the annex';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_fsdjzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_fsdjzj IS 'list total of the annex';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_fsxsdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_fsxsdj IS 'agreed unit price of the annex';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_fsxszj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_fsxszj IS 'agreed total of the annex';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_fcxszj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_fcxszj IS 'price of unit and annex together';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_ajcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_ajcs IS 'the loan, in tenths of the price';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_dknx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_dknx IS 'term of the loan, years';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xsfs IS 'manner of sale';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xszt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xszt IS '0 live, 1 cancelled by a refund, change or resale';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_xsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_xsrq IS 'date of sale';


--
-- Name: COLUMN tb_xs_xsdjb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_xs_xsdjb.fds_hth; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_hth IS 'contract number; empty until signed';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_htrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_htrq IS 'date of the contract';


--
-- Name: COLUMN tb_xs_xsdjb.fds_bah; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_bah IS 'filing number';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_barq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_barq IS 'date of filing';


--
-- Name: COLUMN tb_xs_xsdjb.fds_ddbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_ddbh IS 'number of the deposit order';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_ddrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_ddrq IS 'date of the deposit order';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xdbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xdbh IS 'number of the order';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_xdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_xdrq IS 'date of the order';


--
-- Name: COLUMN tb_xs_xsdjb.fds_qydd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_qydd IS 'place of signing';


--
-- Name: COLUMN tb_xs_xsdjb.fds_bcgd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_bcgd IS 'supplementary provisions';


--
-- Name: COLUMN tb_xs_xsdjb.fds_tsyd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_tsyd IS 'special agreements';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_mjyxwc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_mjyxwc IS 'tolerated error in area';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_zbwc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_zbwc IS 'error from which a difference is settled';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_mjdpl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_mjdpl IS 'rate when the area is larger';


--
-- Name: COLUMN tb_xs_xsdjb.fdn_mjxpl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdn_mjxpl IS 'rate when the area is smaller';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_ydjfrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_ydjfrq IS 'agreed handover';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_sjjfrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_sjjfrq IS 'actual handover';


--
-- Name: COLUMN tb_xs_xsdjb.fds_jsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_jsfs IS 'the title is settled by 0 gross area, 1 net area, 2 the unit';


--
-- Name: COLUMN tb_xs_xsdjb.fdb_shbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdb_shbz IS 'audited';


--
-- Name: COLUMN tb_xs_xsdjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_xs_xsdjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_xsdjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_xsdjb.fds_xgczy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fds_xgczy IS 'operator of the last change';


--
-- Name: COLUMN tb_xs_xsdjb.fdd_xgsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsdjb.fdd_xgsj IS 'time of the last change';


--
-- Name: tb_xs_xsyfcb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_xsyfcb (
    fds_bm character varying(18) NOT NULL COLLATE pg_catalog."C",
    fds_sjbm character varying(10) COLLATE pg_catalog."C",
    fds_sjlx character varying(1) COLLATE pg_catalog."C",
    fds_xsybm character varying(8) COLLATE pg_catalog."C",
    fdn_fpbl numeric(18,2),
    fdb_tcbs integer DEFAULT 0 NOT NULL,
    fdd_tcrq timestamp(0) without time zone,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_xsyfcb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_xsyfcb IS 'The salesmen''s shares of a sale or reservation.';


--
-- Name: COLUMN tb_xs_xsyfcb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fds_bm IS 'deal followed by salesman';


--
-- Name: COLUMN tb_xs_xsyfcb.fds_sjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fds_sjbm IS 'deal';


--
-- Name: COLUMN tb_xs_xsyfcb.fds_sjlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fds_sjlx IS 'C reservation, D sale';


--
-- Name: COLUMN tb_xs_xsyfcb.fds_xsybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fds_xsybm IS 'salesman';


--
-- Name: COLUMN tb_xs_xsyfcb.fdn_fpbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fdn_fpbl IS 'share, percent';


--
-- Name: COLUMN tb_xs_xsyfcb.fdb_tcbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fdb_tcbs IS 'commission has been paid';


--
-- Name: COLUMN tb_xs_xsyfcb.fdd_tcrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fdd_tcrq IS 'day of the commission';


--
-- Name: COLUMN tb_xs_xsyfcb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_xsyfcb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_xsyfcb.fds_ywdbm IS 'business site';


--
-- Name: tb_xs_yydjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_yydjb (
    fds_yybm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_yybh character varying(20) COLLATE pg_catalog."C",
    fdd_yyrq timestamp(0) without time zone,
    fds_khbm character varying(8) COLLATE pg_catalog."C",
    fds_rgxmbm character varying(8) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fdd_xfrq timestamp(0) without time zone,
    fdn_ydje numeric(18,2),
    fds_yyzt character varying(1) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_xsybm character varying(8) COLLATE pg_catalog."C",
    fdn_blts integer,
    fdd_jzrq timestamp(0) without time zone,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_thrq timestamp(0) without time zone,
    fds_thsm character varying(100) COLLATE pg_catalog."C",
    fds_bz character varying(60) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_yydjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_yydjb IS 'Reservations.';


--
-- Name: COLUMN tb_xs_yydjb.fds_yybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_yybm IS 'C and nine digits';


--
-- Name: COLUMN tb_xs_yydjb.fds_yybh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_yybh IS 'number within the subscription item';


--
-- Name: COLUMN tb_xs_yydjb.fdd_yyrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdd_yyrq IS 'date';


--
-- Name: COLUMN tb_xs_yydjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_khbm IS 'customer';


--
-- Name: COLUMN tb_xs_yydjb.fds_rgxmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_rgxmbm IS 'subscription item';


--
-- Name: COLUMN tb_xs_yydjb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_xs_yydjb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_fcbm IS 'unit held';


--
-- Name: COLUMN tb_xs_yydjb.fdd_xfrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdd_xfrq IS 'day the unit was chosen';


--
-- Name: COLUMN tb_xs_yydjb.fdn_ydje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdn_ydje IS 'earnest money';


--
-- Name: COLUMN tb_xs_yydjb.fds_yyzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_yyzt IS '0 live, 1 cancelled';


--
-- Name: COLUMN tb_xs_yydjb.fds_xsybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_xsybm IS 'salesman';


--
-- Name: COLUMN tb_xs_yydjb.fdn_blts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdn_blts IS 'days the unit is held';


--
-- Name: COLUMN tb_xs_yydjb.fdd_jzrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdd_jzrq IS 'end of the hold';


--
-- Name: COLUMN tb_xs_yydjb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_xs_yydjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_xs_yydjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_xs_yydjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_xs_yydjb.fdd_thrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fdd_thrq IS 'day of cancellation';


--
-- Name: COLUMN tb_xs_yydjb.fds_thsm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_thsm IS 'reason for cancelling';


--
-- Name: COLUMN tb_xs_yydjb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_yydjb.fds_bz IS 'remarks';


--
-- Name: tb_xs_zkkzb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_xs_zkkzb (
    fds_bm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_kzmk character varying(20) COLLATE pg_catalog."C",
    fds_zde character varying(20) COLLATE pg_catalog."C",
    fds_zdc character varying(30) COLLATE pg_catalog."C",
    fdb_edit integer DEFAULT 0 NOT NULL,
    fdn_editmax numeric(18,2),
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_xs_zkkzb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_xs_zkkzb IS 'Which prices and discounts an operator may change, and how far.';


--
-- Name: COLUMN tb_xs_zkkzb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fds_bm IS 'operator followed by 01 to 11';


--
-- Name: COLUMN tb_xs_zkkzb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fds_czybm IS 'operator';


--
-- Name: COLUMN tb_xs_zkkzb.fds_kzmk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fds_kzmk IS 'module: 付款方式 or 销售登记';


--
-- Name: COLUMN tb_xs_zkkzb.fds_zde; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fds_zde IS 'column of the sales form';


--
-- Name: COLUMN tb_xs_zkkzb.fds_zdc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fds_zdc IS 'caption of the field';


--
-- Name: COLUMN tb_xs_zkkzb.fdb_edit; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fdb_edit IS 'may change it';


--
-- Name: COLUMN tb_xs_zkkzb.fdn_editmax; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fdn_editmax IS 'highest value; 0 for no limit';


--
-- Name: COLUMN tb_xs_zkkzb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_xs_zkkzb.fds_ywdbm IS 'business site';


--
-- Name: tb_zl_ckb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_ckb (
    fds_ckbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_ckmc character varying(30) COLLATE pg_catalog."C",
    fds_ckbh character varying(20) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_ckb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_ckb IS 'Warehouses.';


--
-- Name: COLUMN tb_zl_ckb.fds_ckbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ckb.fds_ckbm IS 'warehouse';


--
-- Name: COLUMN tb_zl_ckb.fds_ckmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ckb.fds_ckmc IS 'name';


--
-- Name: COLUMN tb_zl_ckb.fds_ckbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ckb.fds_ckbh IS 'number, which orders the list';


--
-- Name: COLUMN tb_zl_ckb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ckb.fdb_scbs IS 'deleted';


--
-- Name: tb_zl_cksqb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_cksqb (
    fds_sqbm character varying(16) NOT NULL COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ckbm character varying(8) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_cksqb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_cksqb IS 'Rights on warehouses.';


--
-- Name: COLUMN tb_zl_cksqb.fds_sqbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_cksqb.fds_sqbm IS 'operator followed by warehouse';


--
-- Name: COLUMN tb_zl_cksqb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_cksqb.fds_czybm IS 'operator';


--
-- Name: COLUMN tb_zl_cksqb.fds_ckbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_cksqb.fds_ckbm IS 'warehouse';


--
-- Name: tb_zl_djfzb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_djfzb (
    fds_bm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_fabm character varying(6) COLLATE pg_catalog."C",
    fds_fzbm character varying(8) COLLATE pg_catalog."C",
    fds_fzdm character varying(8) COLLATE pg_catalog."C",
    fds_fzmc character varying(20) COLLATE pg_catalog."C",
    fds_xmbm character varying(9) COLLATE pg_catalog."C",
    fds_dlbm character varying(9) COLLATE pg_catalog."C",
    fdn_zjj numeric(18,2),
    fdn_ldxs numeric(18,3),
    fds_djff character varying(1) COLLATE pg_catalog."C",
    fds_jsff character varying(1) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_djfzb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_djfzb IS 'Pricing groups, a row for each building of a group.';


--
-- Name: COLUMN tb_zl_djfzb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_bm IS 'site and five digits';


--
-- Name: COLUMN tb_zl_djfzb.fds_fabm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_fabm IS 'property type that is priced';


--
-- Name: COLUMN tb_zl_djfzb.fds_fzbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_fzbm IS 'group';


--
-- Name: COLUMN tb_zl_djfzb.fds_fzdm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_fzdm IS 'short code of the group';


--
-- Name: COLUMN tb_zl_djfzb.fds_fzmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_fzmc IS 'name of the group';


--
-- Name: COLUMN tb_zl_djfzb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_zl_djfzb.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_dlbm IS 'building';


--
-- Name: COLUMN tb_zl_djfzb.fdn_zjj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fdn_zjj IS 'base price of the group';


--
-- Name: COLUMN tb_zl_djfzb.fdn_ldxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fdn_ldxs IS 'coefficient of the building';


--
-- Name: COLUMN tb_zl_djfzb.fds_djff; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_djff IS '1 by differences, 0 by coefficients';


--
-- Name: COLUMN tb_zl_djfzb.fds_jsff; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djfzb.fds_jsff IS 'factors are 1 added, 0 multiplied';


--
-- Name: tb_zl_djysz; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_djysz (
    fdn_bm integer NOT NULL,
    fds_fabm character varying(6) COLLATE pg_catalog."C",
    fds_fzbm character varying(8) COLLATE pg_catalog."C",
    fds_dlbm character varying(9) COLLATE pg_catalog."C",
    fds_djfs character varying(6) COLLATE pg_catalog."C",
    fds_ljfs character varying(6) COLLATE pg_catalog."C",
    fds_ysbm character varying(6) COLLATE pg_catalog."C",
    fds_zhfs character varying(1) COLLATE pg_catalog."C",
    fds_jtysz character varying(30) COLLATE pg_catalog."C",
    fdn_ysdj numeric(18,2),
    fdn_ysxs numeric(18,4),
    fds_yswz character varying(21) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fds_type character varying(1) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_djysz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_djysz IS 'What each value of a pricing factor is worth.';


--
-- Name: COLUMN tb_zl_djysz.fdn_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fdn_bm IS 'row number';


--
-- Name: COLUMN tb_zl_djysz.fds_fabm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_fabm IS 'scheme';


--
-- Name: COLUMN tb_zl_djysz.fds_fzbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_fzbm IS 'pricing group';


--
-- Name: COLUMN tb_zl_djysz.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_dlbm IS 'building';


--
-- Name: COLUMN tb_zl_djysz.fds_djfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_djfs IS '1 by differences, 0 by coefficients';


--
-- Name: COLUMN tb_zl_djysz.fds_ljfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_ljfs IS 'how it accumulates';


--
-- Name: COLUMN tb_zl_djysz.fds_ysbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_ysbm IS 'factor';


--
-- Name: COLUMN tb_zl_djysz.fds_zhfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_zhfs IS 'applies by 1 building, 2 entrance, 3 room, 4 annex, 5 other area, 6 number';


--
-- Name: COLUMN tb_zl_djysz.fds_jtysz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_jtysz IS 'the factor''s value';


--
-- Name: COLUMN tb_zl_djysz.fdn_ysdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fdn_ysdj IS 'difference or coefficient';


--
-- Name: COLUMN tb_zl_djysz.fdn_ysxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fdn_ysxs IS 'coefficient';


--
-- Name: COLUMN tb_zl_djysz.fds_yswz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_yswz IS 'where in the building it applies';


--
-- Name: COLUMN tb_zl_djysz.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_djysz.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_zl_djysz.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_wylx IS 'property type';


--
-- Name: COLUMN tb_zl_djysz.fds_type; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_djysz.fds_type IS 'type mark';


--
-- Name: tb_zl_djysz_fdn_bm_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_zl_djysz ALTER COLUMN fdn_bm ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_zl_djysz_fdn_bm_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_zl_dlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_dlb (
    fds_dlbm character varying(9) NOT NULL COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_dldm character varying(20) COLLATE pg_catalog."C",
    fds_dlmc character varying(20) COLLATE pg_catalog."C",
    fds_dldh integer,
    fds_dljg character varying(20) COLLATE pg_catalog."C",
    fds_dlyt character varying(20) COLLATE pg_catalog."C",
    fdn_dlcs character varying(20) COLLATE pg_catalog."C",
    fdn_dscs character varying(20) COLLATE pg_catalog."C",
    fdn_dxcs character varying(20) COLLATE pg_catalog."C",
    fdn_zdmj numeric(18,2),
    fdn_jzmj numeric(18,2),
    fdn_zsmj numeric(18,2),
    fdn_dxmj numeric(18,2),
    fdn_symj numeric(18,2),
    fdn_lhmj numeric(18,2),
    fdn_fcts integer,
    fdn_cwsl integer,
    fdn_dtsl integer,
    fds_kfs character varying(50) COLLATE pg_catalog."C",
    fds_sjdw character varying(30) COLLATE pg_catalog."C",
    fds_sgdw character varying(30) COLLATE pg_catalog."C",
    fds_gcjl character varying(16) COLLATE pg_catalog."C",
    fdd_kgrq timestamp(0) without time zone,
    fdd_jgrq timestamp(0) without time zone,
    fdd_jfrq timestamp(0) without time zone,
    fds_cqz character varying(30) COLLATE pg_catalog."C",
    fds_ghxkz character varying(30) COLLATE pg_catalog."C",
    fds_kgxkz character varying(30) COLLATE pg_catalog."C",
    fds_ysxkz character varying(30) COLLATE pg_catalog."C",
    fdb_tpbz integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_ysxkzz character varying(30) COLLATE pg_catalog."C",
    fds_wxysxkzh character varying(30) COLLATE pg_catalog."C",
    fds_dzh character varying(30) COLLATE pg_catalog."C",
    fdd_xxrq timestamp(0) without time zone,
    fds_jdmj numeric(18,2),
    fds_jdftxs numeric(18,6),
    fds_gymj numeric(18,2),
    fds_gymjftxs numeric(18,6),
    fds_gczj numeric(18,2),
    fds_ysrq timestamp(0) without time zone,
    fds_ztfdrq timestamp(0) without time zone,
    fds_ztfdqdrq timestamp(0) without time zone,
    fds_kgqdrq timestamp(0) without time zone,
    fds_jgrqdrq timestamp(0) without time zone,
    fds_jfqdrq timestamp(0) without time zone
);


--
-- Name: TABLE tb_zl_dlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_dlb IS 'Buildings.';


--
-- Name: COLUMN tb_zl_dlb.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dlbm IS 'project and three digits';


--
-- Name: COLUMN tb_zl_dlb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_zl_dlb.fds_dldm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dldm IS 'short code shown to users';


--
-- Name: COLUMN tb_zl_dlb.fds_dlmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dlmc IS 'name';


--
-- Name: COLUMN tb_zl_dlb.fds_dldh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dldh IS 'number, which orders the lists';


--
-- Name: COLUMN tb_zl_dlb.fds_dljg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dljg IS 'structure';


--
-- Name: COLUMN tb_zl_dlb.fds_dlyt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dlyt IS 'use';


--
-- Name: COLUMN tb_zl_dlb.fdn_dlcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_dlcs IS 'storeys';


--
-- Name: COLUMN tb_zl_dlb.fdn_dscs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_dscs IS 'storeys above ground';


--
-- Name: COLUMN tb_zl_dlb.fdn_dxcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_dxcs IS 'storeys below ground';


--
-- Name: COLUMN tb_zl_dlb.fdn_zdmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_zdmj IS 'site area';


--
-- Name: COLUMN tb_zl_dlb.fdn_jzmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_jzmj IS 'gross area';


--
-- Name: COLUMN tb_zl_dlb.fdn_zsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_zsmj IS 'area above ground';


--
-- Name: COLUMN tb_zl_dlb.fdn_dxmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_dxmj IS 'area below ground';


--
-- Name: COLUMN tb_zl_dlb.fdn_symj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_symj IS 'usable area';


--
-- Name: COLUMN tb_zl_dlb.fdn_lhmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_lhmj IS 'green area';


--
-- Name: COLUMN tb_zl_dlb.fdn_fcts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_fcts IS 'units';


--
-- Name: COLUMN tb_zl_dlb.fdn_cwsl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_cwsl IS 'parking spaces';


--
-- Name: COLUMN tb_zl_dlb.fdn_dtsl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdn_dtsl IS 'lifts';


--
-- Name: COLUMN tb_zl_dlb.fds_kfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_kfs IS 'developer';


--
-- Name: COLUMN tb_zl_dlb.fds_sjdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_sjdw IS 'designer';


--
-- Name: COLUMN tb_zl_dlb.fds_sgdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_sgdw IS 'builder';


--
-- Name: COLUMN tb_zl_dlb.fds_gcjl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_gcjl IS 'site supervisor';


--
-- Name: COLUMN tb_zl_dlb.fdd_kgrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdd_kgrq IS 'expected start';


--
-- Name: COLUMN tb_zl_dlb.fdd_jgrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdd_jgrq IS 'expected completion';


--
-- Name: COLUMN tb_zl_dlb.fdd_jfrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdd_jfrq IS 'expected handover';


--
-- Name: COLUMN tb_zl_dlb.fds_cqz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_cqz IS 'title certificate';


--
-- Name: COLUMN tb_zl_dlb.fds_ghxkz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ghxkz IS 'planning permit';


--
-- Name: COLUMN tb_zl_dlb.fds_kgxkz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_kgxkz IS 'construction permit';


--
-- Name: COLUMN tb_zl_dlb.fds_ysxkz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ysxkz IS 'pre-sale permit';


--
-- Name: COLUMN tb_zl_dlb.fdb_tpbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdb_tpbz IS 'has pictures';


--
-- Name: COLUMN tb_zl_dlb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_dlb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_dlb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_dlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_dlb.fds_ysxkzz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ysxkzz IS 'series of the pre-sale permit';


--
-- Name: COLUMN tb_zl_dlb.fds_wxysxkzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_wxysxkzh IS 'pre-sale permit for sales abroad';


--
-- Name: COLUMN tb_zl_dlb.fds_dzh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_dzh IS 'land branch number';


--
-- Name: COLUMN tb_zl_dlb.fdd_xxrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fdd_xxrq IS 'date of the progress report';


--
-- Name: COLUMN tb_zl_dlb.fds_jdmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_jdmj IS 'footprint';


--
-- Name: COLUMN tb_zl_dlb.fds_jdftxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_jdftxs IS 'sharing coefficient of the footprint';


--
-- Name: COLUMN tb_zl_dlb.fds_gymj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_gymj IS 'common area';


--
-- Name: COLUMN tb_zl_dlb.fds_gymjftxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_gymjftxs IS 'sharing coefficient of the common area';


--
-- Name: COLUMN tb_zl_dlb.fds_gczj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_gczj IS 'construction cost';


--
-- Name: COLUMN tb_zl_dlb.fds_ysrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ysrq IS 'start of pre-sales';


--
-- Name: COLUMN tb_zl_dlb.fds_ztfdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ztfdrq IS 'expected topping-out';


--
-- Name: COLUMN tb_zl_dlb.fds_ztfdqdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_ztfdqdrq IS 'confirmed topping-out';


--
-- Name: COLUMN tb_zl_dlb.fds_kgqdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_kgqdrq IS 'confirmed start';


--
-- Name: COLUMN tb_zl_dlb.fds_jgrqdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_jgrqdrq IS 'confirmed completion';


--
-- Name: COLUMN tb_zl_dlb.fds_jfqdrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_dlb.fds_jfqdrq IS 'confirmed handover';


--
-- Name: tb_zl_fczlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_fczlb (
    fds_fcbm character varying(15) NOT NULL COLLATE pg_catalog."C",
    fds_fjh character varying(30) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_dlbm character varying(9) COLLATE pg_catalog."C",
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fds_dyhm character varying(10) COLLATE pg_catalog."C",
    fds_fclc character varying(10) COLLATE pg_catalog."C",
    fds_fchm character varying(10) COLLATE pg_catalog."C",
    fdn_dypx integer DEFAULT 0 NOT NULL,
    fdn_lcpx integer DEFAULT 0 NOT NULL,
    fdn_fhpx integer DEFAULT 0 NOT NULL,
    fds_hxbm character varying(6) COLLATE pg_catalog."C",
    fds_hxmc character varying(30) COLLATE pg_catalog."C",
    fds_txbm character varying(6) COLLATE pg_catalog."C",
    fds_qslx character varying(16) COLLATE pg_catalog."C",
    fds_fcjg character varying(20) COLLATE pg_catalog."C",
    fds_fjcx character varying(30) COLLATE pg_catalog."C",
    fds_fjjg character varying(30) COLLATE pg_catalog."C",
    fds_fjwz character varying(30) COLLATE pg_catalog."C",
    fds_qtys1 character varying(30) COLLATE pg_catalog."C",
    fds_qtys2 character varying(30) COLLATE pg_catalog."C",
    fds_qtys3 character varying(30) COLLATE pg_catalog."C",
    fds_ppss character varying(30) COLLATE pg_catalog."C",
    fds_zxzk character varying(30) COLLATE pg_catalog."C",
    fds_bz character varying(50) COLLATE pg_catalog."C",
    fdn_tnmj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_gtmj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_gtxs numeric(18,6) DEFAULT 0 NOT NULL,
    fdn_symj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_jzmj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_xsmj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_cqmj numeric(18,3) DEFAULT 0 NOT NULL,
    fds_fsmc character varying(30) COLLATE pg_catalog."C",
    fdn_fsmj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_fscqmj numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_djdj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_djzj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_mjdj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_mjzj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_fsdjdj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_fsdjzj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_fsmjdj numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_fsmjzj numeric(18,2) DEFAULT 0 NOT NULL,
    fds_fczt character varying(1) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_ffzt character varying(1) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_xsdjh character varying(10) DEFAULT ''::character varying NOT NULL COLLATE pg_catalog."C",
    fdd_sxrq timestamp(0) without time zone,
    fdn_tcbl numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_fjtcbl numeric(18,2) DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_fczlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_fczlb IS 'Units: the flats, shops and parking spaces that are sold.';


--
-- Name: COLUMN tb_zl_fczlb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fcbm IS 'building and six digits';


--
-- Name: COLUMN tb_zl_fczlb.fds_fjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fjh IS 'room number';


--
-- Name: COLUMN tb_zl_fczlb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_zl_fczlb.fds_dlbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_dlbm IS 'building';


--
-- Name: COLUMN tb_zl_fczlb.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_wylx IS 'property type';


--
-- Name: COLUMN tb_zl_fczlb.fds_dyhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_dyhm IS 'entrance';


--
-- Name: COLUMN tb_zl_fczlb.fds_fclc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fclc IS 'floor';


--
-- Name: COLUMN tb_zl_fczlb.fds_fchm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fchm IS 'number on the floor';


--
-- Name: COLUMN tb_zl_fczlb.fdn_dypx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_dypx IS 'sort key of the entrance';


--
-- Name: COLUMN tb_zl_fczlb.fdn_lcpx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_lcpx IS 'sort key of the floor';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fhpx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fhpx IS 'sort key of the number';


--
-- Name: COLUMN tb_zl_fczlb.fds_hxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_hxbm IS 'unit type';


--
-- Name: COLUMN tb_zl_fczlb.fds_hxmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_hxmc IS 'name of the unit type';


--
-- Name: COLUMN tb_zl_fczlb.fds_txbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_txbm IS 'layout (dictionary 001)';


--
-- Name: COLUMN tb_zl_fczlb.fds_qslx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_qslx IS 'ownership (dictionary 023)';


--
-- Name: COLUMN tb_zl_fczlb.fds_fcjg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fcjg IS 'structure';


--
-- Name: COLUMN tb_zl_fczlb.fds_fjcx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fjcx IS 'orientation';


--
-- Name: COLUMN tb_zl_fczlb.fds_fjjg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fjjg IS 'view';


--
-- Name: COLUMN tb_zl_fczlb.fds_fjwz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fjwz IS 'position';


--
-- Name: COLUMN tb_zl_fczlb.fds_qtys1; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_qtys1 IS 'first free pricing factor';


--
-- Name: COLUMN tb_zl_fczlb.fds_qtys2; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_qtys2 IS 'second free pricing factor';


--
-- Name: COLUMN tb_zl_fczlb.fds_qtys3; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_qtys3 IS 'third free pricing factor';


--
-- Name: COLUMN tb_zl_fczlb.fds_ppss; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_ppss IS 'facilities';


--
-- Name: COLUMN tb_zl_fczlb.fds_zxzk; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_zxzk IS 'fitting-out';


--
-- Name: COLUMN tb_zl_fczlb.fds_bz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_bz IS 'remarks';


--
-- Name: COLUMN tb_zl_fczlb.fdn_tnmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_tnmj IS 'net area';


--
-- Name: COLUMN tb_zl_fczlb.fdn_gtmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_gtmj IS 'shared area';


--
-- Name: COLUMN tb_zl_fczlb.fdn_gtxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_gtxs IS 'shared area over net area';


--
-- Name: COLUMN tb_zl_fczlb.fdn_symj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_symj IS 'usable area';


--
-- Name: COLUMN tb_zl_fczlb.fdn_jzmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_jzmj IS 'gross area';


--
-- Name: COLUMN tb_zl_fczlb.fdn_xsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_xsmj IS 'sales area, on which it is priced';


--
-- Name: COLUMN tb_zl_fczlb.fdn_cqmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_cqmj IS 'area on the title';


--
-- Name: COLUMN tb_zl_fczlb.fds_fsmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fsmc IS 'annex';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fsmj IS 'area of the annex';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fscqmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fscqmj IS 'area of the annex on the title';


--
-- Name: COLUMN tb_zl_fczlb.fdn_djdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_djdj IS 'unit price in force';


--
-- Name: COLUMN tb_zl_fczlb.fdn_djzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_djzj IS 'total price in force';


--
-- Name: COLUMN tb_zl_fczlb.fdn_mjdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_mjdj IS 'proposed unit price';


--
-- Name: COLUMN tb_zl_fczlb.fdn_mjzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_mjzj IS 'proposed total price';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fsdjdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fsdjdj IS 'unit price of the annex in force';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fsdjzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fsdjzj IS 'total of the annex in force';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fsmjdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fsmjdj IS 'proposed unit price of the annex';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fsmjzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fsmjzj IS 'proposed total of the annex';


--
-- Name: COLUMN tb_zl_fczlb.fds_fczt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_fczt IS 'state (tb_zl_ztysb)';


--
-- Name: COLUMN tb_zl_fczlb.fds_ffzt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_ffzt IS 'state on the sales chart; differs while the unit is sealed';


--
-- Name: COLUMN tb_zl_fczlb.fds_xsdjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_xsdjh IS 'its live sale; empty when there is none';


--
-- Name: COLUMN tb_zl_fczlb.fdd_sxrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdd_sxrq IS 'expiry date';


--
-- Name: COLUMN tb_zl_fczlb.fdn_tcbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_tcbl IS 'commission ratio';


--
-- Name: COLUMN tb_zl_fczlb.fdn_fjtcbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdn_fjtcbl IS 'commission ratio of the room';


--
-- Name: COLUMN tb_zl_fczlb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_fczlb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_fczlb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_fczlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fczlb.fds_ywdbm IS 'business site';


--
-- Name: tb_zl_fhgzb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_fhgzb (
    fds_gzmc character varying(16) NOT NULL COLLATE pg_catalog."C",
    fds_gzxh character varying(3) NOT NULL COLLATE pg_catalog."C",
    fds_fcdl character varying(10) COLLATE pg_catalog."C",
    fds_dljg character varying(10) COLLATE pg_catalog."C",
    fds_fcdy character varying(16) COLLATE pg_catalog."C",
    fds_dyjg character varying(10) COLLATE pg_catalog."C",
    fds_fclc character varying(16) COLLATE pg_catalog."C",
    fds_fcjg character varying(3) COLLATE pg_catalog."C",
    fds_fcfh character varying(50) COLLATE pg_catalog."C",
    fdb_pxbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_fhgzb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_fhgzb IS 'Lines of the rules that number a building''s units.';


--
-- Name: COLUMN tb_zl_fhgzb.fds_gzmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_gzmc IS 'rule';


--
-- Name: COLUMN tb_zl_fhgzb.fds_gzxh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_gzxh IS 'line, from 001';


--
-- Name: COLUMN tb_zl_fhgzb.fds_fcdl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_fcdl IS 'building part';


--
-- Name: COLUMN tb_zl_fhgzb.fds_dljg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_dljg IS 'separator after the building';


--
-- Name: COLUMN tb_zl_fhgzb.fds_fcdy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_fcdy IS 'entrances';


--
-- Name: COLUMN tb_zl_fhgzb.fds_dyjg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_dyjg IS 'separator after the entrance';


--
-- Name: COLUMN tb_zl_fhgzb.fds_fclc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_fclc IS 'floors';


--
-- Name: COLUMN tb_zl_fhgzb.fds_fcjg; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_fcjg IS 'separator after the floor';


--
-- Name: COLUMN tb_zl_fhgzb.fds_fcfh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_fcfh IS 'rooms';


--
-- Name: COLUMN tb_zl_fhgzb.fdb_pxbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fdb_pxbs IS 'numbering starts again on each floor';


--
-- Name: COLUMN tb_zl_fhgzb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_fhgzb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_fhgzb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_fhgzb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fhgzb.fds_ywdbm IS 'business site';


--
-- Name: tb_zl_fkfsb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_fkfsb (
    fds_fsbm character varying(13) NOT NULL COLLATE pg_catalog."C",
    fds_fsdm character varying(6) COLLATE pg_catalog."C",
    fds_fsmc character varying(30) COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_lxbm character varying(6) COLLATE pg_catalog."C",
    fds_gmfs character varying(6) COLLATE pg_catalog."C",
    fds_gslx character varying(6) COLLATE pg_catalog."C",
    fds_djyhfs character varying(1) COLLATE pg_catalog."C",
    fdn_djyhz numeric(18,2),
    fds_zjyhfs character varying(1) COLLATE pg_catalog."C",
    fdn_zjyhz numeric(18,2),
    fdn_zjqz integer,
    fdn_zjcs integer,
    fdn_ajnx integer,
    fdn_zjlv numeric(18,3),
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_fkfsb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_fkfsb IS 'Payment methods.';


--
-- Name: COLUMN tb_zl_fkfsb.fds_fsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_fsbm IS 'site, date and two digits';


--
-- Name: COLUMN tb_zl_fkfsb.fds_fsdm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_fsdm IS 'short code';


--
-- Name: COLUMN tb_zl_fkfsb.fds_fsmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_fsmc IS 'name';


--
-- Name: COLUMN tb_zl_fkfsb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_zl_fkfsb.fds_lxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_lxbm IS 'property type';


--
-- Name: COLUMN tb_zl_fkfsb.fds_gmfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_gmfs IS 'sale type: 预订, 预定 or 签约';


--
-- Name: COLUMN tb_zl_fkfsb.fds_gslx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_gslx IS 'kind of method';


--
-- Name: COLUMN tb_zl_fkfsb.fds_djyhfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_djyhfs IS 'the unit price falls by 0 an amount, 1 a ratio';


--
-- Name: COLUMN tb_zl_fkfsb.fdn_djyhz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdn_djyhz IS 'discount on the unit price';


--
-- Name: COLUMN tb_zl_fkfsb.fds_zjyhfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_zjyhfs IS 'the total falls by 0 an amount, 1 a ratio';


--
-- Name: COLUMN tb_zl_fkfsb.fdn_zjyhz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdn_zjyhz IS 'discount on the total';


--
-- Name: COLUMN tb_zl_fkfsb.fdn_zjqz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdn_zjqz IS 'the loan is a multiple of this';


--
-- Name: COLUMN tb_zl_fkfsb.fdn_zjcs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdn_zjcs IS 'the loan, in tenths of the price';


--
-- Name: COLUMN tb_zl_fkfsb.fdn_ajnx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdn_ajnx IS 'term of the loan, years';


--
-- Name: COLUMN tb_zl_fkfsb.fdn_zjlv; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdn_zjlv IS 'interest rate';


--
-- Name: COLUMN tb_zl_fkfsb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_fkfsb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_fkfsb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_fkfsb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fkfsb.fdb_scbs IS 'deleted';


--
-- Name: tb_zl_fksjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_fksjb (
    fds_sjbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_fsbm character varying(13) COLLATE pg_catalog."C",
    fds_qsbm character varying(6) COLLATE pg_catalog."C",
    fdd_qsrq timestamp(0) without time zone,
    fdb_scfs integer DEFAULT 0 NOT NULL,
    fdn_jgts integer,
    fdn_jgdw character varying(1) COLLATE pg_catalog."C",
    fdd_jsrq timestamp(0) without time zone,
    fds_ejfybm character varying(9) COLLATE pg_catalog."C",
    fds_jegs character varying(70) COLLATE pg_catalog."C",
    fdb_nbaj integer DEFAULT 0 NOT NULL,
    fds_kxbz character varying(1) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdn_ajqs integer,
    fdn_zjnl numeric(18,3),
    fds_jsbm character varying(6) COLLATE pg_catalog."C",
    fds_gsbm character varying(70) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_jsfs character varying(6) COLLATE pg_catalog."C",
    fds_sjzy character varying(70) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdn_qje numeric(18,2),
    fdn_hje numeric(18,2)
);


--
-- Name: TABLE tb_zl_fksjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_fksjb IS 'The events of a payment method, from which a sale''s schedule is planned.';


--
-- Name: COLUMN tb_zl_fksjb.fds_sjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_sjbm IS 'site and five digits';


--
-- Name: COLUMN tb_zl_fksjb.fds_fsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_fsbm IS 'payment method';


--
-- Name: COLUMN tb_zl_fksjb.fds_qsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_qsbm IS 'start event';


--
-- Name: COLUMN tb_zl_fksjb.fdd_qsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdd_qsrq IS 'start date, when the event is a given date';


--
-- Name: COLUMN tb_zl_fksjb.fdb_scfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdb_scfs IS 'repeats at every interval';


--
-- Name: COLUMN tb_zl_fksjb.fdn_jgts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdn_jgts IS 'length of the interval';


--
-- Name: COLUMN tb_zl_fksjb.fdn_jgdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdn_jgdw IS '1 days, 2 weeks, 3 months';


--
-- Name: COLUMN tb_zl_fksjb.fdd_jsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdd_jsrq IS 'end date';


--
-- Name: COLUMN tb_zl_fksjb.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_ejfybm IS 'fee item; none for a milestone';


--
-- Name: COLUMN tb_zl_fksjb.fds_jegs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_jegs IS 'amount or ratio';


--
-- Name: COLUMN tb_zl_fksjb.fdb_nbaj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdb_nbaj IS 'mortgage granted by the developer';


--
-- Name: COLUMN tb_zl_fksjb.fds_kxbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_kxbz IS 'part of 1 the down payment, 2 the loan, 3 the rest';


--
-- Name: COLUMN tb_zl_fksjb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_fksjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_fksjb.fdn_ajqs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdn_ajqs IS 'number of instalments';


--
-- Name: COLUMN tb_zl_fksjb.fdn_zjnl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdn_zjnl IS 'commission ratio of the method';


--
-- Name: COLUMN tb_zl_fksjb.fds_jsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_jsbm IS 'end event';


--
-- Name: COLUMN tb_zl_fksjb.fds_gsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_gsbm IS 'formula';


--
-- Name: COLUMN tb_zl_fksjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_fksjb.fds_jsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_jsfs IS 'how fds_jegs becomes an amount';


--
-- Name: COLUMN tb_zl_fksjb.fds_sjzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fds_sjzy IS 'summary';


--
-- Name: COLUMN tb_zl_fksjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_fksjb.fdn_qje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdn_qje IS 'added before the ratio';


--
-- Name: COLUMN tb_zl_fksjb.fdn_hje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjb.fdn_hje IS 'added to the result';


--
-- Name: tb_zl_fksjmb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_fksjmb (
    fds_id integer NOT NULL,
    fds_gmfs character varying(4) COLLATE pg_catalog."C",
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fds_gslx character varying(3) COLLATE pg_catalog."C",
    fds_qsbm character varying(6) COLLATE pg_catalog."C",
    fdb_scfs integer DEFAULT 0 NOT NULL,
    fdn_jgts integer,
    fdn_jgdw character varying(1) DEFAULT '1'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_jsbm character varying(6) COLLATE pg_catalog."C",
    fds_ejfybm character varying(9) COLLATE pg_catalog."C",
    fds_gsbm character varying(70) DEFAULT '0'::character varying NOT NULL COLLATE pg_catalog."C",
    fds_jegs character varying(70) COLLATE pg_catalog."C",
    fdb_nbaj integer DEFAULT 0 NOT NULL,
    fds_kxbz character varying(1) COLLATE pg_catalog."C",
    fdn_zjnl numeric(18,3) DEFAULT 0 NOT NULL,
    fdn_ajqs integer DEFAULT 0 NOT NULL,
    fds_jsfs character varying(6) COLLATE pg_catalog."C",
    fds_sjzy character varying(70) COLLATE pg_catalog."C",
    fdn_qje numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_hje numeric(18,2) DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_fksjmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_fksjmb IS 'The events of the standard payment methods that can be imported.';


--
-- Name: COLUMN tb_zl_fksjmb.fds_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_id IS 'row number';


--
-- Name: COLUMN tb_zl_fksjmb.fds_gmfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_gmfs IS 'sale type';


--
-- Name: COLUMN tb_zl_fksjmb.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_wylx IS 'property type';


--
-- Name: COLUMN tb_zl_fksjmb.fds_gslx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_gslx IS 'kind of method';


--
-- Name: COLUMN tb_zl_fksjmb.fds_qsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_qsbm IS 'start event';


--
-- Name: COLUMN tb_zl_fksjmb.fdb_scfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdb_scfs IS 'repeats at every interval';


--
-- Name: COLUMN tb_zl_fksjmb.fdn_jgts; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdn_jgts IS 'length of the interval';


--
-- Name: COLUMN tb_zl_fksjmb.fdn_jgdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdn_jgdw IS '1 days, 2 weeks, 3 months';


--
-- Name: COLUMN tb_zl_fksjmb.fds_jsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_jsbm IS 'end event';


--
-- Name: COLUMN tb_zl_fksjmb.fds_ejfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_ejfybm IS 'fee item';


--
-- Name: COLUMN tb_zl_fksjmb.fds_gsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_gsbm IS 'formula';


--
-- Name: COLUMN tb_zl_fksjmb.fds_jegs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_jegs IS 'amount or ratio';


--
-- Name: COLUMN tb_zl_fksjmb.fdb_nbaj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdb_nbaj IS 'mortgage granted by the developer';


--
-- Name: COLUMN tb_zl_fksjmb.fds_kxbz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_kxbz IS 'part of 1 the down payment, 2 the loan, 3 the rest';


--
-- Name: COLUMN tb_zl_fksjmb.fdn_zjnl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdn_zjnl IS 'interest rate';


--
-- Name: COLUMN tb_zl_fksjmb.fdn_ajqs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdn_ajqs IS 'number of instalments';


--
-- Name: COLUMN tb_zl_fksjmb.fds_jsfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_jsfs IS 'how fds_jegs becomes an amount';


--
-- Name: COLUMN tb_zl_fksjmb.fds_sjzy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fds_sjzy IS 'summary';


--
-- Name: COLUMN tb_zl_fksjmb.fdn_qje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdn_qje IS 'added before the ratio';


--
-- Name: COLUMN tb_zl_fksjmb.fdn_hje; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_fksjmb.fdn_hje IS 'added to the result';


--
-- Name: tb_zl_fksjmb_fds_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tb_zl_fksjmb ALTER COLUMN fds_id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tb_zl_fksjmb_fds_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tb_zl_ggxxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_ggxxb (
    fds_ggbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_ggdm character varying(6) COLLATE pg_catalog."C",
    fds_ggxm character varying(30) COLLATE pg_catalog."C",
    fds_ggmc character varying(70) COLLATE pg_catalog."C",
    fds_mtlx character varying(16) COLLATE pg_catalog."C",
    fds_mtmc character varying(30) COLLATE pg_catalog."C",
    fds_bmsd character varying(30) COLLATE pg_catalog."C",
    fdd_fbrq timestamp(0) without time zone,
    fds_cssj character varying(8) COLLATE pg_catalog."C",
    fdn_ggf numeric(18,3),
    fds_ggpl character varying(30) COLLATE pg_catalog."C",
    fds_sjdw character varying(30) COLLATE pg_catalog."C",
    fds_dldw character varying(30) COLLATE pg_catalog."C",
    fds_xkz character varying(30) COLLATE pg_catalog."C",
    fds_sqzd character varying(30) COLLATE pg_catalog."C",
    fds_ggtd character varying(30) COLLATE pg_catalog."C",
    fds_ggxxnr character varying(4099) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_xmbm character varying(6) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_ggxxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_ggxxb IS 'Adverts.';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggbm IS 'project and two digits';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggdm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggdm IS 'short code shown to users';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggxm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggxm IS 'project advertised';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggmc IS 'name';


--
-- Name: COLUMN tb_zl_ggxxb.fds_mtlx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_mtlx IS 'type of medium (dictionary 033)';


--
-- Name: COLUMN tb_zl_ggxxb.fds_mtmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_mtmc IS 'code of the medium';


--
-- Name: COLUMN tb_zl_ggxxb.fds_bmsd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_bmsd IS 'page or time slot';


--
-- Name: COLUMN tb_zl_ggxxb.fdd_fbrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fdd_fbrq IS 'day of publication';


--
-- Name: COLUMN tb_zl_ggxxb.fds_cssj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_cssj IS 'duration, days';


--
-- Name: COLUMN tb_zl_ggxxb.fdn_ggf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fdn_ggf IS 'cost';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggpl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggpl IS 'frequency';


--
-- Name: COLUMN tb_zl_ggxxb.fds_sjdw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_sjdw IS 'designer';


--
-- Name: COLUMN tb_zl_ggxxb.fds_dldw; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_dldw IS 'agency';


--
-- Name: COLUMN tb_zl_ggxxb.fds_xkz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_xkz IS 'permit';


--
-- Name: COLUMN tb_zl_ggxxb.fds_sqzd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_sqzd IS 'key message';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggtd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggtd IS 'distinctive features';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ggxxnr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ggxxnr IS 'full text';


--
-- Name: COLUMN tb_zl_ggxxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_ggxxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_ggxxb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_ggxxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_ggxxb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ggxxb.fds_xmbm IS 'project';


--
-- Name: tb_zl_gslxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_gslxb (
    fds_gslx character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_lxmc character varying(50) COLLATE pg_catalog."C",
    fdb_ajbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_gslxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_gslxb IS 'Kinds of payment method.';


--
-- Name: COLUMN tb_zl_gslxb.fds_gslx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_gslxb.fds_gslx IS 'kind';


--
-- Name: COLUMN tb_zl_gslxb.fds_lxmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_gslxb.fds_lxmc IS 'name';


--
-- Name: COLUMN tb_zl_gslxb.fdb_ajbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_gslxb.fdb_ajbs IS 'involves a mortgage';


--
-- Name: COLUMN tb_zl_gslxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_gslxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_gslxb.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_gslxb.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_zl_gslxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_gslxb.fds_ywdbm IS 'business site';


--
-- Name: tb_zl_hxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_hxb (
    fds_hxbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_xmbm character varying(6) COLLATE pg_catalog."C",
    fds_hxdm character varying(16) COLLATE pg_catalog."C",
    fds_hxmc character varying(30) COLLATE pg_catalog."C",
    fds_txbm character varying(6) COLLATE pg_catalog."C",
    fdn_gtmj numeric(18,3),
    fdn_gtxs numeric(18,6),
    fdn_tnmj numeric(18,3),
    fdn_symj numeric(18,3),
    fdn_xsmj numeric(18,3),
    fdn_jzmj numeric(18,3),
    fds_wylx character varying(6) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdn_cqfsmj numeric(18,3),
    fds_cqfs character varying(20) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_hxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_hxb IS 'Unit types.';


--
-- Name: COLUMN tb_zl_hxb.fds_hxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_hxbm IS 'six digits';


--
-- Name: COLUMN tb_zl_hxb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_xmbm IS 'project';


--
-- Name: COLUMN tb_zl_hxb.fds_hxdm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_hxdm IS 'short code shown to users';


--
-- Name: COLUMN tb_zl_hxb.fds_hxmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_hxmc IS 'name';


--
-- Name: COLUMN tb_zl_hxb.fds_txbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_txbm IS 'layout (dictionary 001)';


--
-- Name: COLUMN tb_zl_hxb.fdn_gtmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_gtmj IS 'shared area';


--
-- Name: COLUMN tb_zl_hxb.fdn_gtxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_gtxs IS 'shared area over net area';


--
-- Name: COLUMN tb_zl_hxb.fdn_tnmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_tnmj IS 'net area';


--
-- Name: COLUMN tb_zl_hxb.fdn_symj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_symj IS 'usable area';


--
-- Name: COLUMN tb_zl_hxb.fdn_xsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_xsmj IS 'sales area';


--
-- Name: COLUMN tb_zl_hxb.fdn_jzmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_jzmj IS 'gross area';


--
-- Name: COLUMN tb_zl_hxb.fds_wylx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_wylx IS 'property type';


--
-- Name: COLUMN tb_zl_hxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_hxb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_hxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_hxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_hxb.fdn_cqfsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fdn_cqfsmj IS 'area of the annex';


--
-- Name: COLUMN tb_zl_hxb.fds_cqfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_hxb.fds_cqfs IS 'annex';


--
-- Name: tb_zl_jgjlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_jgjlb (
    fds_djbm character varying(18) NOT NULL COLLATE pg_catalog."C",
    fds_fcbm character varying(15) COLLATE pg_catalog."C",
    fdn_ydjmj numeric(18,3),
    fdn_djmj numeric(18,3),
    fdn_mjydj numeric(18,2),
    fdn_mjdj numeric(18,3),
    fdn_mjyzj numeric(18,2),
    fdn_mjzj numeric(18,2),
    fdn_yfsdjmj numeric(18,3),
    fdn_fsdjmj numeric(18,3),
    fdn_fsydj numeric(18,2),
    fdn_fsyzj numeric(18,2),
    fdn_fsdj numeric(18,2),
    fdn_fszj numeric(18,2),
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_djbh character varying(14) COLLATE pg_catalog."C",
    fds_hxmjbm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdb_sxbs integer DEFAULT 0 NOT NULL,
    fdd_djrq timestamp(0) without time zone,
    fdd_sxrq timestamp(0) without time zone,
    fdd_sxsj timestamp(0) without time zone
);


--
-- Name: TABLE tb_zl_jgjlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_jgjlb IS 'History of price changes.';


--
-- Name: COLUMN tb_zl_jgjlb.fds_djbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fds_djbm IS 'unit and three digits';


--
-- Name: COLUMN tb_zl_jgjlb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fds_fcbm IS 'unit';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_ydjmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_ydjmj IS 'area before';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_djmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_djmj IS 'area after';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_mjydj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_mjydj IS 'unit price before';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_mjdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_mjdj IS 'unit price after';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_mjyzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_mjyzj IS 'total before';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_mjzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_mjzj IS 'total after';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_yfsdjmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_yfsdjmj IS 'area of the annex before';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_fsdjmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_fsdjmj IS 'area of the annex after';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_fsydj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_fsydj IS 'unit price of the annex before';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_fsyzj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_fsyzj IS 'total of the annex before';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_fsdj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_fsdj IS 'unit price of the annex after';


--
-- Name: COLUMN tb_zl_jgjlb.fdn_fszj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdn_fszj IS 'total of the annex after';


--
-- Name: COLUMN tb_zl_jgjlb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdd_srsj IS 'time of the change';


--
-- Name: COLUMN tb_zl_jgjlb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_jgjlb.fds_djbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fds_djbh IS 'record number';


--
-- Name: COLUMN tb_zl_jgjlb.fds_hxmjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fds_hxmjbm IS 'area part of the unit type';


--
-- Name: COLUMN tb_zl_jgjlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_jgjlb.fdb_sxbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdb_sxbs IS 'in force';


--
-- Name: COLUMN tb_zl_jgjlb.fdd_djrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdd_djrq IS 'day of pricing';


--
-- Name: COLUMN tb_zl_jgjlb.fdd_sxrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdd_sxrq IS 'day from which it holds';


--
-- Name: COLUMN tb_zl_jgjlb.fdd_sxsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_jgjlb.fdd_sxsj IS 'time it came into force';


--
-- Name: tb_zl_khdab; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_khdab (
    fds_khbm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_khmc character varying(50) COLLATE pg_catalog."C",
    fs_sjhm character varying(30) COLLATE pg_catalog."C",
    fdd_csrq timestamp(0) without time zone
);


--
-- Name: TABLE tb_zl_khdab; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_khdab IS 'Residents, kept by the property managers; text messages can be sent to them.';


--
-- Name: COLUMN tb_zl_khdab.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khdab.fds_khbm IS 'resident';


--
-- Name: COLUMN tb_zl_khdab.fds_khmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khdab.fds_khmc IS 'name';


--
-- Name: COLUMN tb_zl_khdab.fs_sjhm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khdab.fs_sjhm IS 'mobile';


--
-- Name: COLUMN tb_zl_khdab.fdd_csrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khdab.fdd_csrq IS 'date of birth';


--
-- Name: tb_zl_khzhb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_khzhb (
    fds_zhbm character varying(8) NOT NULL COLLATE pg_catalog."C",
    fds_khbm character varying(10) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_khzhb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_khzhb IS 'The residents'' accounts.';


--
-- Name: COLUMN tb_zl_khzhb.fds_zhbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khzhb.fds_zhbm IS 'account; for a buyer, the customer code';


--
-- Name: COLUMN tb_zl_khzhb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khzhb.fds_khbm IS 'resident';


--
-- Name: COLUMN tb_zl_khzhb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_khzhb.fdb_scbs IS 'deleted';


--
-- Name: tb_zl_qssjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_qssjb (
    fds_qsbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_qsnr character varying(30) COLLATE pg_catalog."C",
    fds_sjzd character varying(20) COLLATE pg_catalog."C",
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_qssjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_qssjb IS 'Events that payments are counted from and lead to.';


--
-- Name: COLUMN tb_zl_qssjb.fds_qsbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fds_qsbm IS 'event';


--
-- Name: COLUMN tb_zl_qssjb.fds_qsnr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fds_qsnr IS 'text';


--
-- Name: COLUMN tb_zl_qssjb.fds_sjzd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fds_sjzd IS 'date columns of the building that date it';


--
-- Name: COLUMN tb_zl_qssjb.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_zl_qssjb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_qssjb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_qssjb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_qssjb.fds_ywdbm IS 'business site';


--
-- Name: tb_zl_rzdjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_rzdjb (
    fds_khbm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_fcbm character varying(15) NOT NULL COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_rzdjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_rzdjb IS 'Who has moved into which unit.';


--
-- Name: COLUMN tb_zl_rzdjb.fds_khbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_rzdjb.fds_khbm IS 'resident';


--
-- Name: COLUMN tb_zl_rzdjb.fds_fcbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_rzdjb.fds_fcbm IS 'unit';


--
-- Name: tb_zl_tpzlb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_tpzlb (
    fds_tpbm character varying(10) NOT NULL COLLATE pg_catalog."C",
    fds_tplx character varying(2) COLLATE pg_catalog."C",
    fds_bm character varying(20) COLLATE pg_catalog."C",
    fds_tpmc character varying(30) COLLATE pg_catalog."C",
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fds_tpbh integer,
    fdi_tpnr bytea
);


--
-- Name: TABLE tb_zl_tpzlb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_tpzlb IS 'Pictures.';


--
-- Name: COLUMN tb_zl_tpzlb.fds_tpbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_tpbm IS 'kind and eight digits';


--
-- Name: COLUMN tb_zl_tpzlb.fds_tplx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_tplx IS '01 project, 02 building, 03 unit type, 05 event, 06 advert, 07 rival estate';


--
-- Name: COLUMN tb_zl_tpzlb.fds_bm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_bm IS 'key of the record it belongs to';


--
-- Name: COLUMN tb_zl_tpzlb.fds_tpmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_tpmc IS 'description';


--
-- Name: COLUMN tb_zl_tpzlb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_tpzlb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_tpzlb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_tpzlb.fds_tpbh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fds_tpbh IS 'number among its owner''s pictures';


--
-- Name: COLUMN tb_zl_tpzlb.fdi_tpnr; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_tpzlb.fdi_tpnr IS 'the image file';


--
-- Name: tb_zl_wylxb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_wylxb (
    fds_lxbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_lxmc character varying(16) COLLATE pg_catalog."C",
    fdn_wxjj numeric(18,2) DEFAULT 0 NOT NULL,
    fdb_fdgm integer DEFAULT 0 NOT NULL,
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdn_qsbl numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_djf numeric(18,0) DEFAULT 0 NOT NULL,
    fdn_gtzf numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_gyrf numeric(18,2) DEFAULT 0 NOT NULL,
    fdn_wxjs numeric(18,2) DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_wylxb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_wylxb IS 'Property types, with the rates that apply when a title is settled.';


--
-- Name: COLUMN tb_zl_wylxb.fds_lxbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fds_lxbm IS 'site and three digits';


--
-- Name: COLUMN tb_zl_wylxb.fds_lxmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fds_lxmc IS 'name';


--
-- Name: COLUMN tb_zl_wylxb.fdn_wxjj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdn_wxjj IS 'maintenance fund, percent';


--
-- Name: COLUMN tb_zl_wylxb.fdb_fdgm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdb_fdgm IS 'may be bought in parts';


--
-- Name: COLUMN tb_zl_wylxb.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_zl_wylxb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_wylxb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_wylxb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_wylxb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_wylxb.fdn_qsbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdn_qsbl IS 'deed tax, percent';


--
-- Name: COLUMN tb_zl_wylxb.fdn_djf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdn_djf IS 'transfer registration fee';


--
-- Name: COLUMN tb_zl_wylxb.fdn_gtzf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdn_gtzf IS 'land certificate fee';


--
-- Name: COLUMN tb_zl_wylxb.fdn_gyrf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdn_gyrf IS 'co-owner certificate fee';


--
-- Name: COLUMN tb_zl_wylxb.fdn_wxjs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_wylxb.fdn_wxjs IS 'base of the maintenance fund';


--
-- Name: tb_zl_xmb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_xmb (
    fds_xmbm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_xmdm character varying(6) COLLATE pg_catalog."C",
    fds_xmmc character varying(30) COLLATE pg_catalog."C",
    fds_ssqy character varying(30) COLLATE pg_catalog."C",
    fds_xmdz character varying(50) COLLATE pg_catalog."C",
    fdn_zdmj numeric(18,2),
    fdn_hsmj numeric(18,2),
    fdn_cwsl integer,
    fds_kfs character varying(50) COLLATE pg_catalog."C",
    fds_ghsyz character varying(20) COLLATE pg_catalog."C",
    fds_tdsyz character varying(20) COLLATE pg_catalog."C",
    fdn_zzyfmj numeric(18,2),
    fdn_bgyfmj numeric(18,2),
    fdn_syyfmj numeric(18,2),
    fdn_qtyfmj numeric(18,2),
    fds_fjbm character varying(30) COLLATE pg_catalog."C",
    fdb_scbs integer DEFAULT 0 NOT NULL,
    fdd_srsj timestamp(0) without time zone DEFAULT date_trunc('second'::text, (statement_timestamp())::timestamp without time zone) NOT NULL,
    fds_czybm character varying(8) COLLATE pg_catalog."C",
    fds_ywdbm character varying(3) COLLATE pg_catalog."C",
    fdn_djqz integer DEFAULT 2 NOT NULL,
    fdn_zjqz integer DEFAULT 0 NOT NULL,
    fdn_ystcbl numeric(18,2),
    fdn_estcbl numeric(18,2),
    fdn_wxjjbl numeric(18,2),
    fdn_sxfbl numeric(18,2),
    fds_jfkm character varying(30) COLLATE pg_catalog."C",
    fds_dfkm character varying(30) COLLATE pg_catalog."C",
    fds_hpjf character varying(30) COLLATE pg_catalog."C",
    fds_hpdf character varying(30) COLLATE pg_catalog."C",
    fds_tdsynx character varying(3) COLLATE pg_catalog."C",
    fds_tdbm character varying(30) COLLATE pg_catalog."C",
    fds_tdqdfs character varying(30) COLLATE pg_catalog."C",
    fds_tdwz character varying(60) COLLATE pg_catalog."C",
    fds_tdczht character varying(30) COLLATE pg_catalog."C",
    fds_tdpzwjh character varying(30) COLLATE pg_catalog."C",
    fds_tdsyqh character varying(30) COLLATE pg_catalog."C",
    fds_tdmj numeric(18,3),
    fds_tdyt character varying(30) COLLATE pg_catalog."C",
    fds_tdksrq timestamp(0) without time zone,
    fds_tdjsrq timestamp(0) without time zone,
    fds_tdmc character varying(30) COLLATE pg_catalog."C",
    fds_tdrjl numeric(18,3),
    fds_tddj character varying(10) COLLATE pg_catalog."C",
    fds_xsmj character varying(10) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_xmb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_xmb IS 'Projects, as a tree.';


--
-- Name: COLUMN tb_zl_xmb.fds_xmbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_xmbm IS 'site and three digits';


--
-- Name: COLUMN tb_zl_xmb.fds_xmdm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_xmdm IS 'short code shown to users';


--
-- Name: COLUMN tb_zl_xmb.fds_xmmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_xmmc IS 'name';


--
-- Name: COLUMN tb_zl_xmb.fds_ssqy; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_ssqy IS 'district';


--
-- Name: COLUMN tb_zl_xmb.fds_xmdz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_xmdz IS 'address';


--
-- Name: COLUMN tb_zl_xmb.fdn_zdmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_zdmj IS 'site area';


--
-- Name: COLUMN tb_zl_xmb.fdn_hsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_hsmj IS 'clubhouse area';


--
-- Name: COLUMN tb_zl_xmb.fdn_cwsl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_cwsl IS 'parking spaces';


--
-- Name: COLUMN tb_zl_xmb.fds_kfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_kfs IS 'developer';


--
-- Name: COLUMN tb_zl_xmb.fds_ghsyz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_ghsyz IS 'land-use planning permit';


--
-- Name: COLUMN tb_zl_xmb.fds_tdsyz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdsyz IS 'state land-use certificate';


--
-- Name: COLUMN tb_zl_xmb.fdn_zzyfmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_zzyfmj IS 'residential area';


--
-- Name: COLUMN tb_zl_xmb.fdn_bgyfmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_bgyfmj IS 'office area';


--
-- Name: COLUMN tb_zl_xmb.fdn_syyfmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_syyfmj IS 'commercial area';


--
-- Name: COLUMN tb_zl_xmb.fdn_qtyfmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_qtyfmj IS 'other area';


--
-- Name: COLUMN tb_zl_xmb.fds_fjbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_fjbm IS 'place in the tree, three characters a level';


--
-- Name: COLUMN tb_zl_xmb.fdb_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdb_scbs IS 'deleted';


--
-- Name: COLUMN tb_zl_xmb.fdd_srsj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdd_srsj IS 'time of entry';


--
-- Name: COLUMN tb_zl_xmb.fds_czybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_czybm IS 'operator who entered it';


--
-- Name: COLUMN tb_zl_xmb.fds_ywdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_ywdbm IS 'business site';


--
-- Name: COLUMN tb_zl_xmb.fdn_djqz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_djqz IS 'places that unit prices are rounded to; -1 for tens';


--
-- Name: COLUMN tb_zl_xmb.fdn_zjqz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_zjqz IS 'places that total prices are rounded to';


--
-- Name: COLUMN tb_zl_xmb.fdn_ystcbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_ystcbl IS 'first commission ratio';


--
-- Name: COLUMN tb_zl_xmb.fdn_estcbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_estcbl IS 'second commission ratio';


--
-- Name: COLUMN tb_zl_xmb.fdn_wxjjbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_wxjjbl IS 'maintenance fund ratio';


--
-- Name: COLUMN tb_zl_xmb.fdn_sxfbl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fdn_sxfbl IS 'handling fee ratio';


--
-- Name: COLUMN tb_zl_xmb.fds_jfkm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_jfkm IS 'accounting item, debit';


--
-- Name: COLUMN tb_zl_xmb.fds_dfkm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_dfkm IS 'accounting item, credit';


--
-- Name: COLUMN tb_zl_xmb.fds_hpjf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_hpjf IS 'debit item of exchanged receipts';


--
-- Name: COLUMN tb_zl_xmb.fds_hpdf; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_hpdf IS 'credit item of exchanged receipts';


--
-- Name: COLUMN tb_zl_xmb.fds_tdsynx; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdsynx IS 'land-use term, years';


--
-- Name: COLUMN tb_zl_xmb.fds_tdbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdbm IS 'land number';


--
-- Name: COLUMN tb_zl_xmb.fds_tdqdfs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdqdfs IS 'how the land was obtained';


--
-- Name: COLUMN tb_zl_xmb.fds_tdwz; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdwz IS 'location of the land';


--
-- Name: COLUMN tb_zl_xmb.fds_tdczht; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdczht IS 'land grant contract';


--
-- Name: COLUMN tb_zl_xmb.fds_tdpzwjh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdpzwjh IS 'approval of the land transfer';


--
-- Name: COLUMN tb_zl_xmb.fds_tdsyqh; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdsyqh IS 'number of the land-use right';


--
-- Name: COLUMN tb_zl_xmb.fds_tdmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdmj IS 'land area';


--
-- Name: COLUMN tb_zl_xmb.fds_tdyt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdyt IS 'planned use';


--
-- Name: COLUMN tb_zl_xmb.fds_tdksrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdksrq IS 'start of the land-use right';


--
-- Name: COLUMN tb_zl_xmb.fds_tdjsrq; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdjsrq IS 'end of the land-use right';


--
-- Name: COLUMN tb_zl_xmb.fds_tdmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdmc IS 'name of the land-use right';


--
-- Name: COLUMN tb_zl_xmb.fds_tdrjl; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tdrjl IS 'floor-area ratio';


--
-- Name: COLUMN tb_zl_xmb.fds_tddj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_tddj IS 'land grade';


--
-- Name: COLUMN tb_zl_xmb.fds_xsmj; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_xmb.fds_xsmj IS 'titles are settled by 0 gross area, 1 net area, 2 the unit';


--
-- Name: tb_zl_yjfyb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_yjfyb (
    fds_yjfybm character varying(6) NOT NULL COLLATE pg_catalog."C",
    fds_yjfymc character varying(16) COLLATE pg_catalog."C",
    fdb_csbs integer DEFAULT 0 NOT NULL,
    fds_scbs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_yjfyb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_yjfyb IS 'Fee types.';


--
-- Name: COLUMN tb_zl_yjfyb.fds_yjfybm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_yjfyb.fds_yjfybm IS 'site and three digits';


--
-- Name: COLUMN tb_zl_yjfyb.fds_yjfymc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_yjfyb.fds_yjfymc IS 'name';


--
-- Name: COLUMN tb_zl_yjfyb.fdb_csbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_yjfyb.fdb_csbs IS 'shipped with the database';


--
-- Name: COLUMN tb_zl_yjfyb.fds_scbs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_yjfyb.fds_scbs IS 'deleted';


--
-- Name: tb_zl_ysdjb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_ysdjb (
    fds_ysbm character varying(3) NOT NULL COLLATE pg_catalog."C",
    fds_ysmc character varying(20) COLLATE pg_catalog."C",
    fds_yszd character varying(30) COLLATE pg_catalog."C",
    fdb_sybs integer DEFAULT 0 NOT NULL
);


--
-- Name: TABLE tb_zl_ysdjb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_ysdjb IS 'Pricing factors.';


--
-- Name: COLUMN tb_zl_ysdjb.fds_ysbm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ysdjb.fds_ysbm IS 'factor';


--
-- Name: COLUMN tb_zl_ysdjb.fds_ysmc; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ysdjb.fds_ysmc IS 'name';


--
-- Name: COLUMN tb_zl_ysdjb.fds_yszd; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ysdjb.fds_yszd IS 'column of the unit that it reads';


--
-- Name: COLUMN tb_zl_ysdjb.fdb_sybs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ysdjb.fdb_sybs IS 'in use';


--
-- Name: tb_zl_ztysb; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tb_zl_ztysb (
    fds_fczt character varying(1) NOT NULL COLLATE pg_catalog."C",
    fds_ztsm character varying(10) COLLATE pg_catalog."C",
    fdn_color integer,
    fds_ztxs character varying(10) COLLATE pg_catalog."C"
);


--
-- Name: TABLE tb_zl_ztysb; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.tb_zl_ztysb IS 'How each state of a unit is shown.';


--
-- Name: COLUMN tb_zl_ztysb.fds_fczt; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ztysb.fds_fczt IS 'state';


--
-- Name: COLUMN tb_zl_ztysb.fds_ztsm; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ztysb.fds_ztsm IS 'name';


--
-- Name: COLUMN tb_zl_ztysb.fdn_color; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ztysb.fdn_color IS 'red + 256 green + 65536 blue';


--
-- Name: COLUMN tb_zl_ztysb.fds_ztxs; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.tb_zl_ztysb.fds_ztxs IS 'mark';


--
-- Name: user_power; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.user_power (
    user_id character varying(16) NOT NULL COLLATE pg_catalog."C",
    gn_mk_id character varying(60) NOT NULL COLLATE pg_catalog."C"
);


--
-- Name: TABLE user_power; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON TABLE public.user_power IS 'Rights on tagged functions.';


--
-- Name: COLUMN user_power.user_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.user_power.user_id IS 'operator';


--
-- Name: COLUMN user_power.gn_mk_id; Type: COMMENT; Schema: public; Owner: -
--

COMMENT ON COLUMN public.user_power.gn_mk_id IS 'module, an underscore and the function''s tag';


--
-- Name: v_zl_kxdm; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_zl_kxdm AS
 WITH named(fds_ejfybm, fds_kx, fds_zl) AS (
         VALUES ('000001001'::text,'down_payment'::text,'price'::text), ('000001002'::text,'mortgage_loan'::text,'price'::text), ('000001003'::text,'second_instalment'::text,'price'::text), ('000001004'::text,'balance'::text,'price'::text), ('000001005'::text,'area_difference'::text,'area'::text), ('000001006'::text,'instalment'::text,'price'::text), ('000001007'::text,'entry_fee'::text,'entry'::text), ('000002003'::text,'collected'::text,'collected'::text), ('000002006'::text,'maintenance_fund'::text,'fund'::text), ('000003001'::text,'penalty'::text,'other'::text), ('000004001'::text,'earnest_money'::text,'earnest'::text), ('000004002'::text,'deposit'::text,'price'::text), ('000004003'::text,'booking_deposit'::text,'price'::text)
        )
 SELECT named.fds_ejfybm,
    named.fds_kx,
    named.fds_zl,
        CASE
            WHEN (named.fds_kx = ANY (ARRAY['deposit'::text, 'booking_deposit'::text])) THEN 1
            ELSE 0
        END AS fdb_dj
   FROM named;


--
-- Name: v_zl_kxzl; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_zl_kxzl AS
 SELECT kinds.fds_ejfybm,
    kinds.fds_kx,
    kinds.fds_zl,
        CASE
            WHEN (kinds.fds_zl = ANY (ARRAY['price'::text, 'area'::text])) THEN 1
            ELSE 0
        END AS fdb_fk,
        CASE
            WHEN (kinds.fds_zl = ANY (ARRAY['price'::text, 'area'::text, 'earnest'::text, 'entry'::text])) THEN 1
            ELSE 0
        END AS fdb_jyk,
    kinds.fdb_dj
   FROM ( SELECT item.fds_ejfybm,
            COALESCE(named.fds_kx, ''::text) AS fds_kx,
            COALESCE(named.fds_zl,
                CASE
                    WHEN ((item.fds_yjfybm)::text = ( SELECT substr(v_zl_kxdm.fds_ejfybm, 1, 6) AS substr
                       FROM public.v_zl_kxdm
                      WHERE (v_zl_kxdm.fds_kx = 'down_payment'::text))) THEN 'price'::text
                    ELSE 'other'::text
                END) AS fds_zl,
            COALESCE(named.fdb_dj, 0) AS fdb_dj
           FROM (public.tb_zl_ejfyb item
             LEFT JOIN public.v_zl_kxdm named ON ((named.fds_ejfybm = (item.fds_ejfybm)::text)))) kinds;


--
-- Name: v_cw_hkmx; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_cw_hkmx AS
 SELECT receipt.fds_sklsh,
    receipt.fds_sjh,
    receipt.fds_sjzt,
    receipt.fds_tflsh,
    receipt.fds_djbh,
    receipt.fds_fcbm,
    receipt.fds_xmbm,
    receipt.fdd_sfrq,
    line.fds_skmxbm,
    line.fds_sjbm,
    schedule.fds_ejfybm,
    line.fdn_mxje,
    ( SELECT kind.fds_zl
           FROM public.v_zl_kxzl kind
          WHERE ((kind.fds_ejfybm)::text = (schedule.fds_ejfybm)::text)) AS fds_zl
   FROM ((public.tb_cw_skmx line
     JOIN public.tb_cw_skzd receipt ON (((receipt.fds_sklsh)::text = (line.fds_sklsh)::text)))
     JOIN public.tb_xs_fksjb schedule ON (((schedule.fds_sjbm)::text = (line.fds_sjbm)::text)))
  WHERE (((receipt.fds_sklx)::text = 'D'::text) AND ((receipt.fds_sjzt)::text <> '2'::text) AND (((schedule.fds_ejfybm)::text IN ( SELECT v_zl_kxzl.fds_ejfybm
           FROM public.v_zl_kxzl
          WHERE (v_zl_kxzl.fdb_fk = 1))) IS TRUE) AND (NOT (EXISTS ( SELECT 1
           FROM public.tb_cw_skzd void
          WHERE (((void.fds_tflsh)::text = (receipt.fds_sklsh)::text) AND ((void.fds_sjzt)::text = '2'::text) AND ((void.fds_tflsh)::text <> ''::text))))));


--
-- Name: v_cw_qkmxb; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_cw_qkmxb AS
 SELECT unpaid.fds_sjbm,
    unpaid.fds_djbh,
    unpaid.fds_khbm,
    unpaid.fds_fcbm,
    unpaid.fds_xmbm,
    unpaid.fds_xsybm,
    unpaid.fds_ejfybm,
    unpaid.fds_sjzy,
    unpaid.fdd_ysrq,
    unpaid.fdn_ysje,
    round((unpaid.fdn_yfje + unpaid.deposit), 2) AS fdn_yfje,
    round((unpaid.fdn_sqje - unpaid.deposit), 2) AS fdn_sqje,
    unpaid.fds_khbm AS fds_zhbm,
    0 AS fdb_thyj,
    substr((unpaid.fdd_ysrq)::text, 1, 7) AS fds_yf
   FROM ( SELECT line.fds_sjbm,
            line.fds_djbh,
            line.fds_fcbm,
            line.fds_khbm,
            line.fds_ejfybm,
            line.fdn_ysje,
            line.fds_sjzy,
            line.fdn_yfje,
            line.fdn_sqje,
            line.fdd_ysrq,
            line.fdd_scsj,
            line.fdd_clrq,
            line.fdb_scbs,
            line.fds_fksjbm,
            line.fds_xsybm,
            line.fds_czybm,
            line.fds_ywdbm,
            line.fds_xmbm,
                CASE
                    WHEN (((line.fds_ejfybm)::text = ( SELECT v_zl_kxdm.fds_ejfybm
                       FROM public.v_zl_kxdm
                      WHERE (v_zl_kxdm.fds_kx = 'down_payment'::text))) AND ((line.fds_sjbm)::text = ( SELECT min((other.fds_sjbm)::text) AS min
                       FROM public.tb_xs_fksjb other
                      WHERE (((other.fds_djbh)::text = (line.fds_djbh)::text) AND ((other.fds_ejfybm)::text = (line.fds_ejfybm)::text) AND (other.fdb_scbs = 0))))) THEN ( SELECT COALESCE(sum(other.fdn_yfje), (0)::numeric) AS "coalesce"
                       FROM public.tb_xs_fksjb other
                      WHERE (((other.fds_djbh)::text = (line.fds_djbh)::text) AND ((other.fds_ejfybm)::text IN ( SELECT v_zl_kxdm.fds_ejfybm
                               FROM public.v_zl_kxdm
                              WHERE (v_zl_kxdm.fdb_dj = 1)))))
                    ELSE (0)::numeric
                END AS deposit
           FROM public.tb_xs_fksjb line
          WHERE ((line.fdb_scbs = 0) AND (line.fdn_sqje > (0)::numeric) AND ((EXISTS ( SELECT 1
                   FROM public.tb_xs_xsdjb
                  WHERE (((tb_xs_xsdjb.fds_xsdjh)::text = (line.fds_djbh)::text) AND (tb_xs_xsdjb.fdb_scbs = 0) AND ((tb_xs_xsdjb.fds_xszt)::text <> '1'::text)))) OR (EXISTS ( SELECT 1
                   FROM public.tb_xs_yydjb
                  WHERE (((tb_xs_yydjb.fds_yybm)::text = (line.fds_djbh)::text) AND (tb_xs_yydjb.fdb_scbs = 0) AND ((tb_xs_yydjb.fds_yyzt)::text <> '1'::text)))) OR (EXISTS ( SELECT 1
                   FROM public.tb_kh_rhdjb
                  WHERE (((tb_kh_rhdjb.fds_hybm)::text = (line.fds_djbh)::text) AND (tb_kh_rhdjb.fdb_scbs = 0) AND ((tb_kh_rhdjb.fds_hyzt)::text <> '1'::text))))))) unpaid
  WHERE (round((unpaid.fdn_sqje - unpaid.deposit), 2) > (0)::numeric);


--
-- Name: v_cw_qkcs; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_cw_qkcs AS
 SELECT substr((v_cw_qkmxb.fds_sjbm)::text, 1, 1) AS fds_sjlx,
    tb_zl_fczlb.fds_fjh,
    tb_xs_xsdjb.fdd_xsrq,
    tb_xs_yydjb.fdd_yyrq,
    tb_kh_rhdjb.fdd_rhrq,
    tb_xs_yydjb.fds_yybh,
    tb_kh_rhdjb.fdn_hykh,
    v_cw_qkmxb.fds_sjbm AS v_cw_qkmxb_fds_sjbm,
    v_cw_qkmxb.fds_ejfybm AS v_cw_qkmxb_fds_ejfybm,
    v_cw_qkmxb.fdn_ysje AS v_cw_qkmxb_fdn_ysje,
    v_cw_qkmxb.fds_sjzy AS v_cw_qkmxb_fds_sjzy,
    v_cw_qkmxb.fdn_yfje AS v_cw_qkmxb_fdn_yfje,
    v_cw_qkmxb.fdn_sqje AS v_cw_qkmxb_fdn_sqje,
    v_cw_qkmxb.fdd_ysrq AS v_cw_qkmxb_fdd_ysrq,
    tb_kh_khzlb.fds_khbh AS tb_kh_khzlb_fds_khbh,
    tb_kh_khzlb.fds_ywy AS tb_kh_khzlb_fds_ywy,
    tb_kh_khzlb.fds_khmc AS tb_kh_khzlb_fds_khmc,
    tb_kh_khzlb.fdb_khxb AS tb_kh_khzlb_fdb_khxb,
    tb_kh_khzlb.fds_zjh AS tb_kh_khzlb_fds_zjh,
    tb_kh_khzlb.fds_lxdh AS tb_kh_khzlb_fds_lxdh,
    tb_kh_khzlb.fds_sjhm AS tb_kh_khzlb_fds_sjhm,
    tb_kh_khzlb.fds_txdz AS tb_kh_khzlb_fds_txdz,
    tb_kh_khzlb.fds_yzbm AS tb_kh_khzlb_fds_yzbm,
    v_cw_qkmxb.fds_djbh AS v_cw_qkmxb_fds_djbh,
    tb_zl_xmb.fds_kfs AS fds_kfsmc,
    v_cw_qkmxb.fds_xmbm AS tb_zl_fczlb_fds_xmbm,
    tb_zl_fczlb.fds_wylx AS tb_zl_fczlb_fds_wylx,
    tb_zl_fczlb.fds_dlbm AS tb_zl_fczlb_fds_dlbm,
    tb_zl_fczlb.fdn_dypx AS tb_zl_fczlb_fdn_dypx,
    tb_zl_fczlb.fdn_lcpx AS tb_zl_fczlb_fdn_lcpx,
    tb_zl_fczlb.fdn_fhpx AS tb_zl_fczlb_fdn_fhpx,
    tb_xs_yydjb.fds_rgxmbm AS tb_xs_yydjb_fds_rgxmbm
   FROM ((((((public.v_cw_qkmxb
     JOIN public.tb_kh_khzlb ON (((tb_kh_khzlb.fds_khbm)::text = (v_cw_qkmxb.fds_khbm)::text)))
     LEFT JOIN public.tb_zl_fczlb ON (((tb_zl_fczlb.fds_fcbm)::text = (v_cw_qkmxb.fds_fcbm)::text)))
     LEFT JOIN public.tb_xs_yydjb ON (((tb_xs_yydjb.fds_yybm)::text = (v_cw_qkmxb.fds_djbh)::text)))
     LEFT JOIN public.tb_xs_xsdjb ON (((tb_xs_xsdjb.fds_xsdjh)::text = (v_cw_qkmxb.fds_djbh)::text)))
     LEFT JOIN public.tb_kh_rhdjb ON (((tb_kh_rhdjb.fds_hybm)::text = (v_cw_qkmxb.fds_djbh)::text)))
     LEFT JOIN public.tb_zl_xmb ON (((tb_zl_xmb.fds_xmbm)::text = (v_cw_qkmxb.fds_xmbm)::text)))
  WHERE (v_cw_qkmxb.fdn_sqje <> (0)::numeric);


--
-- Name: v_kh_zshy; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_kh_zshy AS
 SELECT membership.fds_hybm,
    membership.fds_khbm,
    membership.fds_hylxbm AS fds_hylx,
    ( SELECT member_type.fdn_yhzk
           FROM public.tb_kh_hylxb member_type
          WHERE ((member_type.fds_hylxbm)::text = (membership.fds_hylxbm)::text)) AS fdn_yhzk,
    ( SELECT member_type.fdn_yhje
           FROM public.tb_kh_hylxb member_type
          WHERE ((member_type.fds_hylxbm)::text = (membership.fds_hylxbm)::text)) AS fdn_yhje
   FROM public.tb_kh_rhdjb membership
  WHERE ((membership.fdb_scbs = 0) AND ((membership.fds_hyzt)::text = '0'::text));


--
-- Name: v_tb_cw_skmx; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_tb_cw_skmx AS
 SELECT receipt.fds_sklsh,
    receipt.fds_sjh,
    receipt.fds_sklx,
    receipt.fds_djbh,
    receipt.fds_khbm,
    receipt.fds_khmc,
    receipt.fds_fcbm,
    receipt.fds_fjh,
    receipt.fds_hth,
    receipt.fds_fkbz,
    receipt.fdn_bzln,
    receipt.fdn_yfje,
    receipt.fdn_skje,
    receipt.fdn_ybje,
    receipt.fds_sjzt,
    receipt.fds_tflsh,
    receipt.fds_hplsh,
    receipt.fdd_sfrq,
    receipt.fdd_srsj,
    receipt.fds_lx,
    receipt.fds_bz,
    receipt.fds_xsybm,
    receipt.fds_jszy,
    receipt.fds_fyzy,
    receipt.fds_czybm,
    receipt.fds_ywdbm,
    receipt.fds_xmbm,
    receipt.fds_jylx,
    line.fds_skmxbm,
    line.fds_sjbm,
    line.fds_ejfybm,
    line.fdn_mxje,
    line.fds_skzy
   FROM (public.tb_cw_skmx line
     JOIN public.tb_cw_skzd receipt ON (((receipt.fds_sklsh)::text = (line.fds_sklsh)::text)));


--
-- Name: v_tb_kh_gmyxb; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_tb_kh_gmyxb AS
 SELECT named.fds_yxbm,
    named.fds_khbm,
    named.fds_xmbm,
    named.fds_dlbm,
    named.fds_wylx,
    named.fds_txbm,
    named.fds_yxlc,
    named.fds_yxcx,
    named.fds_yxmj,
    named.fds_yxdj,
    named.fds_yxzj,
    named.fds_yxfc,
    named.fds_yxsm,
    named.fdn_jhgl,
    named.fds_cjczy,
    named.fdd_cjsj,
    named.fds_xgczy,
    named.fdd_xgsj,
    named.fdb_scbs,
    named.fds_ywdbm,
    named.fds_yybm,
    named.fds_fxlx,
    named.fds_fxlr
   FROM ( SELECT wish.fds_yxbm,
            wish.fds_khbm,
            wish.fds_xmbm,
            wish.fds_dlbm,
            wish.fds_wylx,
            wish.fds_txbm,
            wish.fds_yxlc,
            wish.fds_yxcx,
            wish.fds_yxmj,
            wish.fds_yxdj,
            wish.fds_yxzj,
            wish.fds_yxfc,
            wish.fds_yxsm,
            wish.fdn_jhgl,
            wish.fds_cjczy,
            wish.fdd_cjsj,
            wish.fds_xgczy,
            wish.fdd_xgsj,
            wish.fdb_scbs,
            wish.fds_ywdbm,
            wish.fds_yybm,
            attribute.name AS fds_fxlx,
                CASE attribute.name
                    WHEN '楼栋'::text THEN ( SELECT tb_zl_dlb.fds_dlmc
                       FROM public.tb_zl_dlb
                      WHERE ((tb_zl_dlb.fds_dlbm)::text = (wish.fds_dlbm)::text))
                    WHEN '物业用途'::text THEN ( SELECT tb_zl_wylxb.fds_lxmc
                       FROM public.tb_zl_wylxb
                      WHERE ((tb_zl_wylxb.fds_lxbm)::text = (wish.fds_wylx)::text))
                    WHEN '套型'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
                       FROM public.tb_gy_xtzdwh
                      WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (wish.fds_txbm)::text))
                    WHEN '楼层'::text THEN wish.fds_yxlc
                    WHEN '朝向'::text THEN wish.fds_yxcx
                    WHEN '面积'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
                       FROM public.tb_gy_xtzdwh
                      WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (wish.fds_yxmj)::text))
                    WHEN '单价'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
                       FROM public.tb_gy_xtzdwh
                      WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (wish.fds_yxdj)::text))
                    WHEN '总价'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
                       FROM public.tb_gy_xtzdwh
                      WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (wish.fds_yxzj)::text))
                    ELSE NULL::character varying
                END AS fds_fxlr
           FROM (public.tb_kh_gmyxb wish
             CROSS JOIN ( SELECT '楼栋'::text AS name
                UNION ALL
                 SELECT '物业用途'::text
                UNION ALL
                 SELECT '套型'::text
                UNION ALL
                 SELECT '楼层'::text
                UNION ALL
                 SELECT '朝向'::text
                UNION ALL
                 SELECT '面积'::text
                UNION ALL
                 SELECT '单价'::text
                UNION ALL
                 SELECT '总价'::text) attribute)
          WHERE (wish.fdb_scbs = 0)) named
  WHERE ((named.fds_fxlr)::text <> ''::text);


--
-- Name: v_tb_kh_khgxfx; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_tb_kh_khgxfx AS
 SELECT kind.name AS fds_fxlx,
    COALESCE(NULLIF(TRIM(BOTH FROM
        CASE kind.name
            WHEN '客户来源'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_khly)::text))
            WHEN '地区'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_dq)::text))
            WHEN '客户类型'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_khlx)::text))
            WHEN '客户状态'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_khzt)::text))
            WHEN '置业动机'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_zyyt)::text))
            WHEN '职业'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_zybm)::text))
            WHEN '性别'::text THEN ((c.fdb_khxb)::text)::character varying
            WHEN '年龄段'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_nld)::text))
            WHEN '婚否'::text THEN c.fds_hf
            WHEN '家庭结构'::text THEN ( SELECT tb_gy_xtzdwh.fds_sjmc
               FROM public.tb_gy_xtzdwh
              WHERE ((tb_gy_xtzdwh.fds_zdbm)::text = (c.fds_jtjg)::text))
            ELSE NULL::character varying
        END), ''::text), '未填'::text) AS fds_fxmc,
    c.fds_khbm,
    c.fds_xmbm AS fds_gsxm,
    c.fds_zt,
    c.fds_dq,
    c.fds_khlx,
    c.fds_khzt,
    c.fds_ywy,
    latest.fds_wylx,
    latest.fds_txbm,
    c.fdd_cjsj
   FROM ((public.tb_kh_khzlb c
     LEFT JOIN public.tb_kh_gmyxb latest ON (((latest.fds_yxbm)::text = (( SELECT w.fds_yxbm
           FROM public.tb_kh_gmyxb w
          WHERE (((w.fds_khbm)::text = (c.fds_khbm)::text) AND (w.fdb_scbs = 0))
          ORDER BY (length((w.fds_yxbm)::text)) DESC NULLS LAST, w.fds_yxbm DESC NULLS LAST
         LIMIT 1))::text)))
     CROSS JOIN ( SELECT '客户来源'::text AS name
        UNION ALL
         SELECT '地区'::text
        UNION ALL
         SELECT '客户类型'::text
        UNION ALL
         SELECT '客户状态'::text
        UNION ALL
         SELECT '置业动机'::text
        UNION ALL
         SELECT '职业'::text
        UNION ALL
         SELECT '性别'::text
        UNION ALL
         SELECT '年龄段'::text
        UNION ALL
         SELECT '婚否'::text
        UNION ALL
         SELECT '家庭结构'::text) kind)
  WHERE (c.fdb_scbs = 0);


--
-- Name: v_tb_xs_xsdjb; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_tb_xs_xsdjb AS
 SELECT tb_xs_xsdjb.fds_xsdjh,
    tb_xs_xsdjb.fds_khbm,
    tb_xs_xsdjb.fds_yybm,
    tb_xs_xsdjb.fds_fcbm,
    tb_xs_xsdjb.fds_xmbm,
    tb_xs_xsdjb.fds_fsbm,
    tb_xs_xsdjb.fds_gmfs,
    tb_xs_xsdjb.fds_xsybm,
    tb_xs_xsdjb.fdn_tnmj,
    tb_xs_xsdjb.fdn_gtmj,
    tb_xs_xsdjb.fdn_jzmj,
    tb_xs_xsdjb.fdn_xsmj,
    tb_xs_xsdjb.fdn_djdj,
    tb_xs_xsdjb.fdn_djzj,
    tb_xs_xsdjb.fdn_xsdj,
    tb_xs_xsdjb.fdn_xszj,
    tb_xs_xsdjb.fdn_yhbl,
    tb_xs_xsdjb.fdn_djyh,
    tb_xs_xsdjb.fdn_zjyh,
    tb_xs_xsdjb.fdn_fsmj,
    tb_xs_xsdjb.fdn_fsdjdj,
    tb_xs_xsdjb.fdn_fsdjzj,
    tb_xs_xsdjb.fdn_fsxsdj,
    tb_xs_xsdjb.fdn_fsxszj,
    tb_xs_xsdjb.fdn_fcxszj,
    tb_xs_xsdjb.fdn_ajcs,
    tb_xs_xsdjb.fdn_dknx,
    tb_xs_xsdjb.fds_xsfs,
    tb_xs_xsdjb.fds_xszt,
    tb_xs_xsdjb.fdd_xsrq,
    tb_xs_xsdjb.fds_bz,
    tb_xs_xsdjb.fds_hth,
    tb_xs_xsdjb.fdd_htrq,
    tb_xs_xsdjb.fds_bah,
    tb_xs_xsdjb.fdd_barq,
    tb_xs_xsdjb.fds_ddbh,
    tb_xs_xsdjb.fdd_ddrq,
    tb_xs_xsdjb.fds_xdbh,
    tb_xs_xsdjb.fdd_xdrq,
    tb_xs_xsdjb.fds_qydd,
    tb_xs_xsdjb.fds_bcgd,
    tb_xs_xsdjb.fds_tsyd,
    tb_xs_xsdjb.fdn_mjyxwc,
    tb_xs_xsdjb.fdn_zbwc,
    tb_xs_xsdjb.fdn_mjdpl,
    tb_xs_xsdjb.fdn_mjxpl,
    tb_xs_xsdjb.fdd_ydjfrq,
    tb_xs_xsdjb.fdd_sjjfrq,
    tb_xs_xsdjb.fds_jsfs,
    tb_xs_xsdjb.fdb_shbz,
    tb_xs_xsdjb.fdb_scbs,
    tb_xs_xsdjb.fdd_srsj,
    tb_xs_xsdjb.fds_czybm,
    tb_xs_xsdjb.fds_ywdbm,
    tb_xs_xsdjb.fds_xgczy,
    tb_xs_xsdjb.fdd_xgsj
   FROM public.tb_xs_xsdjb;


--
-- Name: v_tb_zl_fczlb; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_tb_zl_fczlb AS
 SELECT unit.fds_fcbm,
    unit.fds_fjh,
    unit.fds_xmbm,
    unit.fds_dlbm,
    unit.fds_wylx,
    unit.fds_dyhm,
    unit.fds_fclc,
    unit.fds_fchm,
    unit.fdn_dypx,
    unit.fdn_lcpx,
    unit.fdn_fhpx,
    unit.fds_hxbm,
    unit.fds_hxmc,
    unit.fds_txbm,
    unit.fds_qslx,
    unit.fds_fcjg,
    unit.fds_fjcx,
    unit.fds_fjjg,
    unit.fds_fjwz,
    unit.fds_qtys1,
    unit.fds_qtys2,
    unit.fds_qtys3,
    unit.fds_ppss,
    unit.fds_zxzk,
    unit.fds_bz,
    unit.fdn_tnmj,
    unit.fdn_gtmj,
    unit.fdn_gtxs,
    unit.fdn_symj,
    unit.fdn_jzmj,
    unit.fdn_xsmj,
    unit.fdn_cqmj,
    unit.fds_fsmc,
    unit.fdn_fsmj,
    unit.fdn_fscqmj,
    unit.fdn_djdj,
    unit.fdn_djzj,
    unit.fdn_mjdj,
    unit.fdn_mjzj,
    unit.fdn_fsdjdj,
    unit.fdn_fsdjzj,
    unit.fdn_fsmjdj,
    unit.fdn_fsmjzj,
    unit.fds_fczt,
    unit.fds_ffzt,
    unit.fds_xsdjh,
    unit.fdd_sxrq,
    unit.fdn_tcbl,
    unit.fdn_fjtcbl,
    unit.fdb_scbs,
    unit.fdd_srsj,
    unit.fds_czybm,
    unit.fds_ywdbm,
    project.fds_xmmc,
    building.fds_dlmc,
    building.fds_dldh
   FROM ((public.tb_zl_fczlb unit
     LEFT JOIN public.tb_zl_xmb project ON (((project.fds_xmbm)::text = (unit.fds_xmbm)::text)))
     LEFT JOIN public.tb_zl_dlb building ON (((building.fds_dlbm)::text = (unit.fds_dlbm)::text)))
  WHERE (unit.fdb_scbs = 0);


--
-- Name: v_xs_blfc; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_blfc AS
 SELECT tb_xs_yydjb.fds_yybm,
    tb_xs_yydjb.fds_fcbm
   FROM public.tb_xs_yydjb
  WHERE ((tb_xs_yydjb.fdb_scbs = 0) AND ((tb_xs_yydjb.fds_yyzt)::text <> '1'::text) AND ((tb_xs_yydjb.fds_fcbm)::text <> ''::text) AND (NOT (EXISTS ( SELECT 1
           FROM public.tb_xs_xsdjb
          WHERE ((tb_xs_xsdjb.fds_yybm)::text = (tb_xs_yydjb.fds_yybm)::text)))));


--
-- Name: v_xs_wjsj; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_wjsj AS
 SELECT s.fds_xsdjh,
    s.fdn_tnmj,
    s.fdn_gtmj,
    s.fdn_jzmj,
    s.fdn_xsdj,
    s.fdn_xszj,
    s.fdn_fsmj,
    s.fdn_fsxszj,
    s.fdn_fcxszj,
    s.fdd_ydjfrq,
    s.fds_qydd,
    s.fds_bcgd,
    s.fds_tsyd,
    m.fds_fsmc AS fds_fkfs,
    m.fds_gslx AS fds_fkxz,
    u.fds_fjh,
    u.fds_dyhm,
    u.fds_fclc,
    u.fds_fchm,
    u.fds_hxmc,
    u.fds_fsmc,
    b.fds_dlmc,
    b.fds_dldh,
    b.fds_dljg,
    b.fds_dlyt,
    b.fdn_dlcs,
    b.fdn_dscs,
    b.fdn_dxcs,
    b.fds_ysxkz,
    b.fds_cqz,
    ( SELECT l.fdn_ysje
           FROM public.tb_xs_fksjb l
          WHERE (((l.fds_djbh)::text = (s.fds_xsdjh)::text) AND (l.fdn_ysje >= (0)::numeric) AND (l.fdb_scbs = 0) AND ((l.fds_ejfybm)::text = ( SELECT v_zl_kxdm.fds_ejfybm
                   FROM public.v_zl_kxdm
                  WHERE (v_zl_kxdm.fds_kx = 'down_payment'::text))))
          ORDER BY l.fds_sjbm NULLS FIRST
         LIMIT 1) AS fdn_sqje,
    ( SELECT string_agg((((((COALESCE((to_char((l.fdd_ysrq)::timestamp without time zone, 'YYYY-MM-DD'::text) || ' 前'::text), '按出卖人通知'::text) || '支付'::text) || (f.fds_ejfymc)::text) || ' '::text) || (round((l.fdn_ysje)::numeric, 2))::text) || ' 元'::text), '|'::text) AS string_agg
           FROM (public.tb_xs_fksjb l
             JOIN public.tb_zl_ejfyb f ON (((f.fds_ejfybm)::text = (l.fds_ejfybm)::text)))
          WHERE (((l.fds_djbh)::text = (s.fds_xsdjh)::text) AND (l.fdn_ysje > (0)::numeric) AND (l.fdb_scbs = 0))) AS fds_fkjh
   FROM (((public.tb_xs_xsdjb s
     LEFT JOIN public.tb_zl_fczlb u ON (((u.fds_fcbm)::text = (s.fds_fcbm)::text)))
     LEFT JOIN public.tb_zl_dlb b ON (((b.fds_dlbm)::text = (u.fds_dlbm)::text)))
     LEFT JOIN public.tb_zl_fkfsb m ON (((m.fds_fsbm)::text = (s.fds_fsbm)::text)));


--
-- Name: v_xs_htnr; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_htnr AS
 SELECT h.fds_xsdjh AS tb_xs_htb_fds_xsdjh,
    h.fds_fcbm AS tb_xs_htb_fds_fcbm,
    s.fds_hth AS tb_xs_htb_fds_hth,
    s.fdd_htrq AS tb_xs_htb_fdd_htrq,
    h.fdb_ht01,
    h.fdb_ht02,
    h.fdb_ht03,
    h.fdb_ht04,
    h.fdb_ht05,
    h.fdb_ht06,
    h.fdb_ht07,
    h.fdb_ht08,
    h.fdb_ht09,
    h.fdb_ht10,
    h.fdb_ht11,
    h.fdb_ht12,
    h.fdb_ht13,
    h.fdb_ht14,
    h.fdb_ht15,
    h.fds_ht19,
    h.fds_ht20,
    h.fds_ht21,
    h.fds_ht22,
    h.fds_ht23,
    h.fds_ht24,
    h.fds_ht25,
    h.fds_ht26,
    h.fds_ht27,
    h.fds_ht28,
    h.fds_ht29,
    h.fds_ht30,
    h.fds_ht31,
    h.fds_ht32,
    h.fds_ht33,
    h.fds_ht34,
    h.fds_ht35,
    h.fds_ht36,
    h.fds_ht40,
    c.fds_khmc,
    c.fdb_khxb AS fds_khxb,
    c.fds_zjh,
    c.fds_lxdh,
    c.fds_sjhm,
    c.fds_txdz,
    c.fds_yzbm,
    w.fdn_tnmj,
    w.fdn_gtmj,
    w.fdn_jzmj,
    w.fdn_xsdj,
    w.fdn_xszj,
    w.fdn_fsmj,
    w.fdn_fsxszj,
    w.fdn_fcxszj,
    w.fdn_sqje,
    w.fdd_ydjfrq,
    w.fds_qydd,
    w.fds_tsyd,
    w.fds_fkxz,
    w.fds_fkjh,
    w.fds_fjh,
    w.fds_dyhm,
    w.fds_fclc,
    w.fds_fchm,
    w.fds_fsmc,
    w.fds_dldh,
    w.fds_dljg,
    w.fds_dlyt,
    w.fdn_dlcs,
    w.fdn_dscs,
    w.fdn_dxcs,
    w.fds_ysxkz,
    w.fds_cqz
   FROM (((public.tb_xs_htb h
     JOIN public.tb_xs_xsdjb s ON (((s.fds_xsdjh)::text = (h.fds_xsdjh)::text)))
     JOIN public.v_xs_wjsj w ON (((w.fds_xsdjh)::text = (h.fds_xsdjh)::text)))
     LEFT JOIN public.tb_kh_khzlb c ON (((c.fds_khbm)::text = (h.fds_khbm)::text)));


--
-- Name: v_xs_xsdj; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_xsdj AS
 SELECT sale.fds_xsdjh AS tb_xs_xsdjb_fds_xsdjh,
    sale.fds_khbm AS tb_xs_xsdjb_fds_khbm,
    sale.fds_yybm,
    sale.fds_fcbm AS tb_xs_xsdjb_fds_fcbm,
    sale.fds_xmbm AS tb_xs_xsdjb_fds_xmbm,
    sale.fds_fsbm,
    sale.fds_gmfs,
    sale.fds_xsybm,
    sale.fdn_tnmj AS tb_xs_xsdjb_fdn_tnmj,
    sale.fdn_gtmj AS tb_xs_xsdjb_fdn_gtmj,
    sale.fdn_jzmj AS tb_xs_xsdjb_fdn_jzmj,
    sale.fdn_xsmj AS tb_xs_xsdjb_fdn_xsmj,
    sale.fdn_djdj AS tb_xs_xsdjb_fdn_djdj,
    sale.fdn_djzj AS tb_xs_xsdjb_fdn_djzj,
    sale.fdn_xsdj,
    sale.fdn_xszj,
    sale.fdn_yhbl,
    sale.fdn_djyh,
    sale.fdn_zjyh,
    sale.fdn_fsmj AS tb_xs_xsdjb_fdn_fsmj,
    sale.fdn_fsdjdj AS tb_xs_xsdjb_fdn_fsdjdj,
    sale.fdn_fsdjzj AS tb_xs_xsdjb_fdn_fsdjzj,
    sale.fdn_fsxsdj,
    sale.fdn_fsxszj,
    sale.fdn_fcxszj,
    sale.fdn_ajcs,
    sale.fdn_dknx,
    sale.fds_xsfs,
    sale.fds_xszt,
    sale.fdd_xsrq,
    sale.fds_bz AS tb_xs_xsdjb_fds_bz,
    sale.fds_hth,
    sale.fdd_htrq,
    sale.fds_bah,
    sale.fdd_barq,
    sale.fds_ddbh,
    sale.fdd_ddrq,
    sale.fds_xdbh,
    sale.fdd_xdrq,
    sale.fds_qydd,
    sale.fds_bcgd,
    sale.fds_tsyd,
    sale.fdn_mjyxwc,
    sale.fdn_zbwc,
    sale.fdn_mjdpl,
    sale.fdn_mjxpl,
    sale.fdd_ydjfrq,
    sale.fdd_sjjfrq,
    sale.fds_jsfs,
    sale.fdb_shbz,
    sale.fdb_scbs AS tb_xs_xsdjb_fdb_scbs,
    sale.fdd_srsj AS tb_xs_xsdjb_fdd_srsj,
    sale.fds_czybm AS tb_xs_xsdjb_fds_czybm,
    sale.fds_ywdbm AS tb_xs_xsdjb_fds_ywdbm,
    sale.fds_xgczy AS tb_xs_xsdjb_fds_xgczy,
    sale.fdd_xgsj AS tb_xs_xsdjb_fdd_xgsj,
    unit.fds_fjh,
    unit.fds_xmbm AS tb_zl_fczlb_fds_xmbm,
    unit.fds_dlbm,
    unit.fds_wylx,
    unit.fdn_dypx,
    unit.fdn_lcpx,
    unit.fdn_fhpx,
    unit.fds_hxbm,
    unit.fds_hxmc,
    unit.fdn_tnmj AS tb_zl_fczlb_fdn_tnmj,
    unit.fdn_gtmj AS tb_zl_fczlb_fdn_gtmj,
    unit.fdn_jzmj AS tb_zl_fczlb_fdn_jzmj,
    unit.fdn_xsmj AS tb_zl_fczlb_fdn_xsmj,
    unit.fds_fsmc,
    unit.fdn_djdj AS tb_zl_fczlb_fdn_djdj,
    unit.fdn_djzj AS tb_zl_fczlb_fdn_djzj,
    unit.fds_fczt,
    unit.fdb_scbs AS tb_zl_fczlb_fdb_scbs,
    customer.fds_khbm AS tb_kh_khzlb_fds_khbm,
    customer.fds_khbh,
    customer.fds_khmc,
    customer.fds_zjm,
    customer.fdb_khxb,
    customer.fds_zjh,
    customer.fds_lxdh,
    customer.fds_sjhm,
    customer.fds_txdz,
    customer.fds_yzbm,
    customer.fds_gzdw,
    customer.fdd_csrq,
    customer.fds_jgbm,
    customer.fds_xlbm
   FROM ((public.tb_xs_xsdjb sale
     JOIN public.tb_zl_fczlb unit ON (((unit.fds_fcbm)::text = (sale.fds_fcbm)::text)))
     JOIN public.tb_kh_khzlb customer ON (((customer.fds_khbm)::text = (sale.fds_khbm)::text)));


--
-- Name: v_xs_xsdjmx; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_xsdjmx AS
 SELECT s.tb_xs_xsdjb_fds_xsdjh AS fds_xsdjh,
    s.tb_xs_xsdjb_fds_xmbm AS fds_xmbm,
    s.tb_zl_fczlb_fds_xmbm,
    s.fds_wylx,
    s.fds_dlbm AS fds_dlmc,
    s.fds_fjh,
    s.fds_khmc AS tb_kh_khzlb_fds_khmc,
    s.fds_khbh AS tb_kh_khzlb_fds_khbh,
    s.fdb_khxb AS tb_kh_khzlb_fdb_khxb,
    s.fds_zjh AS tb_kh_khzlb_fds_zjh,
    s.fds_lxdh AS tb_kh_khzlb_fds_lxdh,
    s.fds_sjhm AS tb_kh_khzlb_fds_sjhm,
    s.fds_yzbm AS tb_kh_khzlb_fds_yzbm,
    s.fds_txdz AS tb_kh_khzlb_fds_txdz,
    s.fds_hxmc,
    s.fds_fsmc,
    s.fds_fsbm,
    s.fds_gmfs,
    s.tb_xs_xsdjb_fdn_tnmj AS fdn_tnmj,
    s.tb_xs_xsdjb_fdn_gtmj AS fdn_gtmj,
    s.tb_xs_xsdjb_fdn_jzmj AS fdn_jzmj,
    s.tb_xs_xsdjb_fdn_xsmj AS fdn_xsmj,
    s.tb_xs_xsdjb_fdn_djdj AS fdn_djdj,
    s.tb_xs_xsdjb_fdn_djzj AS fdn_djzj,
    s.fdn_xsdj,
    s.fdn_xszj,
    s.fdn_yhbl,
    s.fdn_djyh,
    s.fdn_zjyh,
    s.tb_xs_xsdjb_fdn_fsmj AS fdn_fsmj,
    s.tb_xs_xsdjb_fdn_fsdjdj AS fdn_fsdjdj,
    s.tb_xs_xsdjb_fdn_fsdjzj AS fdn_fsdjzj,
    s.fdn_fsxsdj,
    s.fdn_fsxszj,
    s.fdn_fcxszj,
    s.fdn_ajcs,
    s.fdn_dknx,
    s.fdd_xsrq,
    s.fds_xsybm,
    s.tb_xs_xsdjb_fds_bz AS fds_bz,
    s.fds_hth,
    s.fdd_htrq,
    s.fds_bah,
    s.fdd_barq,
    s.fds_ddbh,
    s.fdd_ddrq,
    s.fds_xdbh,
    s.fdd_xdrq,
    s.fds_qydd,
    s.fds_bcgd,
    s.fds_tsyd,
    s.tb_xs_xsdjb_fdd_srsj AS fdd_srsj,
    s.tb_xs_xsdjb_fds_czybm AS fds_czybm,
    s.tb_xs_xsdjb_fdd_xgsj AS fdd_xgsj,
    s.tb_xs_xsdjb_fds_xgczy AS fds_xgczy,
    s.fdb_shbz,
    ( SELECT r.fds_yybh
           FROM public.tb_xs_yydjb r
          WHERE ((r.fds_yybm)::text = (s.fds_yybm)::text)) AS fds_yybh,
    ( SELECT b.fds_dldh
           FROM public.tb_zl_dlb b
          WHERE ((b.fds_dlbm)::text = (s.fds_dlbm)::text)) AS fds_dldh,
    s.fdn_dypx AS fds_dyhm,
    s.fdn_lcpx AS fds_fclc,
    s.fdn_fhpx AS fds_fchm,
    s.fds_xsfs,
    s.fds_xszt,
    s.fdn_mjyxwc,
    s.fdn_zbwc,
    s.fdn_mjdpl,
    s.fdn_mjxpl,
    s.fdd_ydjfrq,
    s.fdd_sjjfrq,
    s.tb_xs_xsdjb_fdb_scbs AS fdb_scbs,
    s.tb_zl_fczlb_fdn_tnmj,
    s.tb_zl_fczlb_fdn_gtmj,
    s.tb_zl_fczlb_fdn_jzmj,
    s.tb_zl_fczlb_fdn_xsmj,
    s.tb_zl_fczlb_fdn_djdj,
    s.tb_zl_fczlb_fdn_djzj,
    deposit.fdd_ysrq AS fdd_djrq,
    deposit.fdn_ysje AS fdn_djje,
    down.fdd_ysrq AS fdd_sqrq,
    down.fdn_ysje AS fdn_sqje,
    second.fdd_ysrq AS fdd_eqrq,
    second.fdn_ysje AS fdn_eqje,
    third.fdd_ysrq AS fdd_ssrq,
    third.fdn_ysje AS fdn_ssje,
    balance.fdd_ysrq AS fdd_wkrq,
    balance.fdn_ysje AS fdn_wkje,
    loan.fdd_ysrq AS fdd_ajrq,
    loan.fdn_ysje AS fdn_ajje,
    paid.fdn_djyf,
    paid.fdn_sqyf_w,
    paid.fdn_sqyf_qk,
    paid.fdn_eqyf,
    paid.fdn_ssyf,
    paid.fdn_wkyf,
    paid.fdn_ajhk,
    paid.fdn_hkhj_qw,
    paid.fdn_hkhj_k,
    paid.fdn_cqhk,
    paid.fdn_qshk,
    paid.fdn_jjhk,
    paid.fdn_qtys,
    paid.fdn_qthk,
    t.fdn_mjwc,
    t.fdn_bcje,
    t.fdn_qsbl,
    t.fdn_cqsf,
    t.fdn_djf,
    t.fdn_gtzf,
    t.fdn_gyrf,
    t.fdn_qtfy,
    t.fdn_dsje,
    t.fdn_wxjj,
    t.fdb_blbs,
    m.fds_gslx,
    a.fdd_sqrq AS fdd_ajsqrq,
    a.fdd_btrq AS fdd_ajbtrq,
    a.fdd_yhfkrq
   FROM ((((((((((((public.v_xs_xsdj s
     LEFT JOIN public.tb_zl_fkfsb m ON (((m.fds_fsbm)::text = (s.fds_fsbm)::text)))
     LEFT JOIN public.tb_kh_cqblb t ON ((((t.fds_xsdjh)::text = (s.tb_xs_xsdjb_fds_xsdjh)::text) AND (t.fdb_scbs = 0))))
     LEFT JOIN ( SELECT tb_kh_ajzlb.fds_xsdjh,
            min((tb_kh_ajzlb.fds_zlbm)::text) AS first
           FROM public.tb_kh_ajzlb
          WHERE (tb_kh_ajzlb.fdb_scbs = 0)
          GROUP BY tb_kh_ajzlb.fds_xsdjh) loans ON (((loans.fds_xsdjh)::text = (s.tb_xs_xsdjb_fds_xsdjh)::text)))
     LEFT JOIN public.tb_kh_ajzlb a ON (((a.fds_zlbm)::text = loans.first)))
     LEFT JOIN ( SELECT line.fds_djbh,
            min((
                CASE
                    WHEN (kind.fdb_dj = 1) THEN line.fds_sjbm
                    ELSE NULL::character varying
                END)::text) AS deposit,
            min((
                CASE
                    WHEN (kind.fds_kx = 'down_payment'::text) THEN line.fds_sjbm
                    ELSE NULL::character varying
                END)::text) AS down,
            min((
                CASE
                    WHEN ((line.fds_sjzy)::text = '缴付第二期房款'::text) THEN line.fds_sjbm
                    ELSE NULL::character varying
                END)::text) AS second,
            min((
                CASE
                    WHEN ((line.fds_sjzy)::text = '缴付第三期房款'::text) THEN line.fds_sjbm
                    ELSE NULL::character varying
                END)::text) AS third,
            min((
                CASE
                    WHEN ((line.fds_sjzy)::text = '缴付尾款'::text) THEN line.fds_sjbm
                    ELSE NULL::character varying
                END)::text) AS balance,
            min((
                CASE
                    WHEN (kind.fds_kx = 'mortgage_loan'::text) THEN line.fds_sjbm
                    ELSE NULL::character varying
                END)::text) AS loan
           FROM (public.tb_xs_fksjb line
             LEFT JOIN public.v_zl_kxzl kind ON (((kind.fds_ejfybm)::text = (line.fds_ejfybm)::text)))
          WHERE ((line.fdn_ysje >= (0)::numeric) AND (line.fdb_scbs = 0))
          GROUP BY line.fds_djbh) due ON (((due.fds_djbh)::text = (s.tb_xs_xsdjb_fds_xsdjh)::text)))
     LEFT JOIN public.tb_xs_fksjb deposit ON (((deposit.fds_sjbm)::text = due.deposit)))
     LEFT JOIN public.tb_xs_fksjb down ON (((down.fds_sjbm)::text = due.down)))
     LEFT JOIN public.tb_xs_fksjb second ON (((second.fds_sjbm)::text = due.second)))
     LEFT JOIN public.tb_xs_fksjb third ON (((third.fds_sjbm)::text = due.third)))
     LEFT JOIN public.tb_xs_fksjb balance ON (((balance.fds_sjbm)::text = due.balance)))
     LEFT JOIN public.tb_xs_fksjb loan ON (((loan.fds_sjbm)::text = due.loan)))
     LEFT JOIN ( SELECT line.fds_djbh,
            sum(
                CASE
                    WHEN (kind.fdb_dj = 1) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_djyf,
            sum(
                CASE
                    WHEN (kind.fds_kx = 'down_payment'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_sqyf_w,
            sum(
                CASE
                    WHEN ((kind.fds_kx = 'down_payment'::text) OR (kind.fdb_dj = 1)) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_sqyf_qk,
            sum(
                CASE
                    WHEN ((line.fds_sjzy)::text = '缴付第二期房款'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_eqyf,
            sum(
                CASE
                    WHEN ((line.fds_sjzy)::text = '缴付第三期房款'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_ssyf,
            sum(
                CASE
                    WHEN ((line.fds_sjzy)::text = '缴付尾款'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_wkyf,
            sum(
                CASE
                    WHEN (kind.fds_kx = 'mortgage_loan'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_ajhk,
            sum(
                CASE
                    WHEN ((kind.fds_kx = ANY (ARRAY['down_payment'::text, 'instalment'::text])) OR (kind.fdb_dj = 1)) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_hkhj_qw,
            sum(
                CASE
                    WHEN ((kind.fds_kx = ANY (ARRAY['down_payment'::text, 'second_instalment'::text, 'balance'::text, 'instalment'::text])) OR (kind.fdb_dj = 1)) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_hkhj_k,
            sum(
                CASE
                    WHEN (kind.fds_zl = 'area'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_cqhk,
            sum(
                CASE
                    WHEN (kind.fds_zl = 'collected'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_qshk,
            sum(
                CASE
                    WHEN (kind.fds_zl = 'fund'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_jjhk,
            sum(
                CASE
                    WHEN ((COALESCE(kind.fds_zl, 'other'::text) = 'other'::text) AND (line.fdb_scbs = 0)) THEN line.fdn_ysje
                    ELSE NULL::numeric
                END) AS fdn_qtys,
            sum(
                CASE
                    WHEN (COALESCE(kind.fds_zl, 'other'::text) = 'other'::text) THEN line.fdn_yfje
                    ELSE NULL::numeric
                END) AS fdn_qthk
           FROM (public.tb_xs_fksjb line
             LEFT JOIN public.v_zl_kxzl kind ON (((kind.fds_ejfybm)::text = (line.fds_ejfybm)::text)))
          GROUP BY line.fds_djbh) paid ON (((paid.fds_djbh)::text = (s.tb_xs_xsdjb_fds_xsdjh)::text)));


--
-- Name: v_xs_xsfc; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_xsfc AS
 SELECT sale.tb_zl_fczlb_fds_xmbm,
    sale.fds_wylx,
    sale.fds_dlbm,
    building.fds_dldh,
    sale.fds_fjh,
    sale.fdn_dypx,
    sale.fdn_lcpx,
    sale.fdn_fhpx,
    sale.fds_hxmc,
    sale.fds_fsmc,
    sale.fds_khmc,
    sale.fds_khbh,
    sale.fdb_khxb,
    sale.fds_zjh,
    sale.fds_lxdh,
    sale.fds_sjhm,
    sale.fds_yzbm,
    sale.fds_txdz,
    sale.fds_zjm,
    sale.fdd_csrq,
    sale.fds_jgbm,
    sale.fds_xlbm,
    sale.fds_gzdw,
    sale.fds_fsbm,
    sale.fds_gmfs,
    sale.tb_xs_xsdjb_fdn_xsmj AS fdn_xsmj,
    sale.fdn_fcxszj,
    sale.fds_xszt,
    sale.fdd_xsrq,
    sale.fds_xsybm,
    sale.fds_hth,
    sale.fdd_htrq,
    sale.fds_bah,
    sale.fdd_barq,
    sale.fdb_shbz,
    sale.tb_xs_xsdjb_fds_xsdjh AS fds_xsdjh,
    sale.tb_zl_fczlb_fdb_scbs,
    sale.fds_hxbm,
    sale.fds_fczt,
    sale.tb_xs_xsdjb_fds_fcbm AS fds_fcbm,
    sale.fds_yybm,
    sale.tb_xs_xsdjb_fdn_tnmj,
    sale.tb_xs_xsdjb_fdn_gtmj,
    sale.tb_xs_xsdjb_fdn_jzmj,
    sale.tb_xs_xsdjb_fdn_djdj AS fdn_djdj,
    sale.tb_xs_xsdjb_fdn_djzj AS fdn_djzj,
    sale.tb_xs_xsdjb_fdn_fsmj AS fdn_fsmj,
    sale.tb_xs_xsdjb_fdn_fsdjdj AS fdn_fsdjdj,
    sale.tb_xs_xsdjb_fdn_fsdjzj AS fdn_fsdjzj,
    sale.fdn_yhbl,
    sale.fdn_zjyh,
    sale.fdn_xsdj,
    sale.fdn_xszj,
    sale.fdn_fsxszj,
    sale.tb_xs_xsdjb_fds_bz,
    building.fds_dlmc
   FROM (public.v_xs_xsdj sale
     LEFT JOIN public.tb_zl_dlb building ON (((building.fds_dlbm)::text = (sale.fds_dlbm)::text)))
  WHERE (sale.tb_xs_xsdjb_fdb_scbs = 0);


--
-- Name: v_xs_xsjl; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_xsjl AS
 SELECT deal.fds_djbh,
    deal.fds_khbm,
    deal.fds_lx,
    deal.fds_lxmc,
    deal.fds_bh,
    deal.fds_zt,
    deal.fdd_jyrq,
    customer.fds_khmc
   FROM (( SELECT tb_kh_rhdjb.fds_hybm AS fds_djbh,
            tb_kh_rhdjb.fds_khbm,
            'B'::text AS fds_lx,
            '入会'::text AS fds_lxmc,
            tb_kh_rhdjb.fdn_hykh AS fds_bh,
            tb_kh_rhdjb.fds_hyzt AS fds_zt,
            tb_kh_rhdjb.fdd_rhrq AS fdd_jyrq
           FROM public.tb_kh_rhdjb
          WHERE (tb_kh_rhdjb.fdb_scbs = 0)
        UNION ALL
         SELECT tb_xs_yydjb.fds_yybm,
            tb_xs_yydjb.fds_khbm,
            'C'::text,
            '预约'::text,
            tb_xs_yydjb.fds_yybh,
            tb_xs_yydjb.fds_yyzt,
            tb_xs_yydjb.fdd_yyrq
           FROM public.tb_xs_yydjb
          WHERE (tb_xs_yydjb.fdb_scbs = 0)
        UNION ALL
         SELECT sale.fds_xsdjh,
            sale.fds_khbm,
            'D'::text,
            '销售'::text,
            unit.fds_fjh,
            sale.fds_xszt,
            sale.fdd_xsrq
           FROM (public.tb_xs_xsdjb sale
             LEFT JOIN public.tb_zl_fczlb unit ON (((unit.fds_fcbm)::text = (sale.fds_fcbm)::text)))
          WHERE (sale.fdb_scbs = 0)) deal
     LEFT JOIN public.tb_kh_khzlb customer ON (((customer.fds_khbm)::text = (deal.fds_khbm)::text)));


--
-- Name: v_xs_xslb; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.v_xs_xslb AS
 SELECT project.fds_xmmc,
    sale.fds_fjh AS tb_zl_fczlb_fds_fjh,
    sale.tb_zl_fczlb_fds_xmbm,
    sale.fds_wylx AS tb_zl_fczlb_fds_wylx,
    sale.fds_dlbm AS tb_zl_fczlb_fds_dlbm,
    sale.fds_khmc AS tb_kh_khzlb_fds_khmc,
    sale.tb_kh_khzlb_fds_khbm,
    sale.fds_lxdh AS tb_kh_khzlb_fds_lxdh,
    sale.fds_sjhm AS tb_kh_khzlb_fds_sjhm,
    payment.fds_fsmc AS tb_zl_fkfsb_fds_fsmc,
    payment.fds_gslx AS tb_zl_fkfsb_fds_gslx,
    sale.fds_gmfs AS tb_xs_xsdjb_fds_gmfs,
    sale.tb_xs_xsdjb_fdn_tnmj,
    sale.tb_xs_xsdjb_fdn_gtmj,
    sale.tb_xs_xsdjb_fdn_jzmj,
    sale.tb_xs_xsdjb_fdn_xsmj,
    sale.fdn_xszj AS tb_xs_xsdjb_fdn_xszj,
    sale.fdn_fsxszj AS tb_xs_xsdjb_fdn_fsxszj,
    sale.fdn_ajcs AS tb_xs_xsdjb_fdn_ajcs,
    sale.fdn_dknx AS tb_xs_xsdjb_fdn_dknx,
    sale.fdd_xsrq AS tb_xs_xsdjb_fdd_xsrq,
    sale.fdd_htrq AS tb_xs_xsdjb_fdd_htrq,
    sale.fds_hth AS tb_xs_xsdjb_fds_hth,
    sale.fds_xsybm AS tb_xs_xsdjb_fds_xsybm,
    sale.tb_xs_xsdjb_fds_bz,
    sale.tb_xs_xsdjb_fds_xsdjh,
    sale.tb_xs_xsdjb_fds_fcbm,
    sale.tb_xs_xsdjb_fds_xmbm,
    sale.fds_xszt AS tb_xs_xsdjb_fds_xszt,
    sale.tb_xs_xsdjb_fds_czybm,
    sale.tb_xs_xsdjb_fdb_scbs
   FROM ((public.v_xs_xsdj sale
     JOIN public.tb_zl_fkfsb payment ON (((payment.fds_fsbm)::text = (sale.fds_fsbm)::text)))
     LEFT JOIN public.tb_zl_xmb project ON (((project.fds_xmbm)::text = (sale.tb_zl_fczlb_fds_xmbm)::text)));


--
-- Data for Name: cyhopl_schema; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.cyhopl_schema VALUES
	(10);


--
-- Data for Name: czqxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: mk_power; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_cw_entrykm; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_cw_jdpz; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_cw_jkdcb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_cw_jsmxb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_cw_jsmxb VALUES
	('E00000000100101', 'E000000001', 'E000000001001', 'D000000001001', '000001001', '020003', 1184400.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000200101', 'E000000002', 'E000000002001', 'D000000002001', '000001001', '020002', 355320.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000300101', 'E000000003', 'E000000003001', 'C000000001000', '000004001', '020003', 20000.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000400101', 'E000000004', 'E000000004001', 'D000000003001', '000001001', '020003', 1184400.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000500101', 'E000000005', 'E000000005001', 'D000000004001', '000001001', '020001', 346498.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000600101', 'E000000006', 'E000000006001', 'D000000004002', '000001002', '020005', 807000.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000700101', 'E000000007', 'E000000007001', 'C000000002000', '000004001', '020001', 20000.00, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001'),
	('E00000000800101', 'E000000008', 'E000000008001', 'D000000005001', '000001001', '020001', 245122.80, NULL, NULL, '2026-12-31 21:23:08', '00100006', '001');


--
-- Data for Name: tb_cw_sjglb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_cw_sjglb VALUES
	('00120260002', '20260002', '9000001', '9999999', '9000001', '00000000', '0', 1, 1, '2026-12-31 21:23:08', '2026-12-31 21:23:08', '2026-12-31 21:23:08', '00000000', '001', 0),
	('00120260001', '20260001', '0000001', '9000000', '0000009', '00100006', '0', 1, 1, '2026-12-31 21:23:08', '2026-12-31 21:23:08', '2026-12-31 21:23:08', '00000000', '001', 0);


--
-- Data for Name: tb_cw_skjksz; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_cw_skmx; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_cw_skmx VALUES
	('E000000001001', 'E000000001', 'D000000001001', 1184400.00, '001', '000001001', '房款'),
	('E000000002001', 'E000000002', 'D000000002001', 355320.00, '001', '000001001', '房款'),
	('E000000003001', 'E000000003', 'C000000001000', 20000.00, '001', '000004001', '诚意金'),
	('E000000004001', 'E000000004', 'D000000003001', 1184400.00, '001', '000001001', '房款'),
	('E000000005001', 'E000000005', 'D000000004001', 346498.00, '001', '000001001', '房款'),
	('E000000006001', 'E000000006', 'D000000004002', 807000.00, '001', '000001002', '房款'),
	('E000000007001', 'E000000007', 'C000000002000', 20000.00, '001', '000004001', '诚意金'),
	('E000000008001', 'E000000008', 'D000000005001', 245122.80, '001', '000001001', '房款');


--
-- Data for Name: tb_cw_skzd; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_cw_skzd VALUES
	('E000000001', '0000001', 'D', 'D000000001', '00000001', '徐晓飞', '001001001000001', '1-101', '', NULL, NULL, 1184400.00, 1184400.00, NULL, '0', '', NULL, '2026-05-30 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100003', '银行卡1184400.00', '首期款', '00100006', '001', '001001', NULL),
	('E000000002', '0000002', 'D', 'D000000002', '00000002', '胡雪', '001001001000002', '1-102', '000002', NULL, NULL, 355320.00, 355320.00, NULL, '0', '', NULL, '2026-11-19 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100002', '支票355320.00', '首期款', '00100006', '001', '001001', NULL),
	('E000000003', '0000003', 'C', 'C000000001', '00000003', '郑磊', '', '000001', '', NULL, NULL, 20000.00, 20000.00, NULL, '0', '', NULL, '2026-10-03 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100002', '银行卡20000.00', '诚意金', '00100006', '001', '001001', NULL),
	('E000000004', '0000004', 'D', 'D000000003', '00000003', '郑磊', '001001001000004', '1-104', '000003', NULL, NULL, 1184400.00, 1184400.00, NULL, '0', '', NULL, '2026-10-15 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100002', '银行卡1184400.00', '首期款', '00100006', '001', '001001', NULL),
	('E000000005', '0000005', 'D', 'D000000004', '00000004', '李志芳', '001001001000005', '1-201', '000004', NULL, NULL, 346498.00, 346498.00, NULL, '0', '', NULL, '2026-02-22 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100002', '现金346498.00', '首期款', '00100006', '001', '001001', NULL),
	('E000000006', '0000006', 'D', 'D000000004', '00000004', '李志芳', '001001001000005', '1-201', '000004', NULL, NULL, 807000.00, 807000.00, NULL, '0', '', NULL, '2026-03-24 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100002', '按揭放款807000.00', '按揭款', '00100006', '001', '001001', NULL),
	('E000000007', '0000007', 'C', 'C000000002', '00000005', '唐嘉静', '', '000002', '', NULL, NULL, 20000.00, 20000.00, NULL, '0', '', NULL, '2026-11-18 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100004', '现金20000.00', '诚意金', '00100006', '001', '001001', NULL),
	('E000000008', '0000008', 'D', 'D000000005', '00000005', '唐嘉静', '001001001000006', '1-202', '000005', NULL, NULL, 245122.80, 245122.80, NULL, '0', '', NULL, '2026-11-30 00:00:00', '2026-12-31 21:23:08', '0', NULL, '00100004', '现金245122.80', '首期款', '00100006', '001', '001001', NULL);


--
-- Data for Name: tb_dx_dfxx; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_dx_dxlb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_dx_yfxx; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_fz_lpxxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gg_mtda; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_bbmc; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_bbmc VALUES
	('000016', '广告信息表', '销售管理', 'd_rept_ggxxb', 'w_fz_gggl', 1, 9),
	('000017', '楼盘信息表', '销售管理', 'd_rept_lpzlb', 'w_fz_lpxx', 1, 9),
	('000018', '媒体档案表', '销售管理', 'd_rept_mtdab', 'w_fz_mtgl', 1, 9),
	('000058', '佣金提成表-按款项', '其它报表', 'd_fz_yjtc_ejfy', '', 1, 9),
	('000059', '佣金提成表-按房间比例', '其它报表', 'd_fz_yjtc_fjh', '', 1, 9),
	('000060', '佣金提成表-按房间金额', '其它报表', 'd_fz_tjtc_je', '', 1, 9),
	('000061', '佣金提成表-按付款方式', '其它报表', 'd_tjtc_fkfs', '', 1, 9),
	('000062', '佣金提成汇总表', '其它报表', 'd_fz_yjtchzb', '', 1, 9),
	('000019', '策划活动统计表', '销售管理', 'd_rept_chhdb', 'w_kh_chhd', 1, 9),
	('000027', '按揭客户明细表', '销售管理', 'd_rept_ajkhb', 'w_kh_ajbl', 1, 9),
	('000028', '按揭办理明细表', '销售管理', 'd_rept_ajblb', 'w_kh_ajbl', 1, 9),
	('000029', '按揭办妥明细表', '销售管理', 'd_rept_ajbtb', 'w_kh_ajbl', 1, 9),
	('000030', '未办按揭明细表', '销售管理', 'd_rept_wbajb', 'w_kh_ajbl', 1, 9),
	('000031', '未办产权明细表', '销售管理', 'd_rept_wbcqb', 'w_kh_cqbl', 1, 9),
	('000032', '产权办理明细表', '销售管理', 'd_rept_cqblb', 'w_kh_cqbl', 1, 9),
	('000033', '产权面积结算表', '销售管理', 'd_rept_cqjsb', 'w_kh_cqmjjs', 1, 9),
	('000014', '收款明细表', '财务管理', 'd_rept_skmxb', 'w_cw_cwsk', 1, 9),
	('000015', '收款结算明细表', '财务管理', 'd_rept_skjlb', 'w_cw_cwsk', 1, 9),
	('000038', '欠款催收表', '', 'd_cw_qkcs', '', 1, 9),
	('000039', '催款通知单', '', 'd_cw_ckd_print', '', 2, 9),
	('000067', '财务台帐', '财务管理', 'd_report_cwsktz', '', 1, 9),
	('000057', '销售回款统计表', '综合报表', 'd_cw_zhtjbb', '', 1, 9),
	('000001', '项目资料表', '资料管理', 'd_rept_xmzlb', 'w_zl_xmwh', 1, 9),
	('000003', '房产资料表', '资料管理', 'd_rept_fczlb', 'w_zl_fcwh', 1, 9),
	('000005', '房产价格表', '资料管理', 'd_report_fcjgb', 'w_zl_fcjg', 1, 9),
	('000006', '价格变动历史表', '资料管理', 'd_rept_jdlsb', 'w_zl_fcjg', 1, 9),
	('000024', '退房记录表', '销售管理', 'd_rept_tfjlb', 'w_xs_tfcl', 1, 9),
	('000025', '换房记录表', '销售管理', 'd_rept_hfjlb', 'w_xs_hfcl', 1, 9),
	('000026', '二次交易记录表', '销售管理', 'd_rept_ecjyb', 'w_xs_ecjy', 1, 9),
	('000007', '接待记录表', '销售管理', 'd_rept_jdjl', 'w_xs_jdjl', 1, 9),
	('000020', '销售登记表', '销售管理', 'd_rept_xsdjb', 'w_xs_xsdj', 1, 9),
	('000021', '签约明细表', '销售管理', 'd_rept_qymxb', 'w_xs_xsdj', 1, 9),
	('000022', '未签约明细表', '销售管理', 'd_rept_wqymxb', 'w_xs_xsdj', 1, 9),
	('000023', '客户台帐', '销售管理', 'd_rept_khtz', 'w_xs_xsdj', 1, 9),
	('000040', '销售走势图', '图表分析', 'd_tbfx_xszs', '', 1, 9),
	('000041', '价格走势图', '图表分析', 'd_tbfx_jgzs', '', 1, 9),
	('000042', '户型分布图', '图表分析', 'd_tbfx_hxfb', '', 1, 9),
	('000043', '付款方式分布图', '图表分析', 'd_tbfx_fkfsfb', '', 1, 9),
	('000045', '面积分布图', '图表分析', 'd_tbfx_mjfb', '', 1, 9),
	('000046', '款项分布图', '图表分析', 'd_tbfx_kxfb', '', 1, 9),
	('000048', '销售业绩图', '图表分析', 'd_tbfx_xsyj', '', 1, 9),
	('000050', '销售情况表', '领导查询', 'd_ldcx_xsb', '', 1, 9),
	('000051', '户型销售情况表', '领导查询', 'd_ldcx_hx', '', 1, 9),
	('000052', '销售业绩表', '领导查询', 'd_ldcx_xsyj', '', 1, 9),
	('000053', '销售汇总表', '领导查询', 'd_ldcx_xszj', '', 1, 9),
	('000055', '财务统计表', '领导查询', 'd_ldcx_cwtj', '', 1, 9),
	('000065', '户型销售汇总表', '销售管理', 'd_rept_xshzb_hx', '', 1, 9),
	('000066', '楼层销售汇总表', '销售管理', 'd_rept_xshzb_lc', '', 1, 9),
	('000056', '项目销售汇总表', '综合报表', 'd_xs_zhhzb', '', 1, 9),
	('000063', '销售月报表', '综合报表', 'd_rept_xsybb', '', 1, 9),
	('000064', '签约月报表', '综合报表', 'd_rept_htybb', '', 1, 9),
	('000009', '预约登记表', '销售管理', 'd_rept_yydjb', 'w_xs_yydj', 1, 9),
	('000010', '预约退单表', '销售管理', 'd_rept_yytdb', 'w_xs_yydj', 1, 9);


--
-- Data for Name: tb_gy_bbqxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_bmb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_czyb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_czyb VALUES
	('00000000', 'ADMIN', '超级用户', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, NULL, '000', 0, 0, NULL, 1, NULL, NULL, 0),
	('00100001', 'JL01', '陈建国', '', NULL, NULL, '066001', 'CJG', '男', NULL, NULL, NULL, NULL, NULL, NULL, '011003', NULL, NULL, 0, NULL, 0, 0, 0, NULL, '001', 1, 0, NULL, 1, NULL, NULL, 0),
	('00100002', 'XS01', '王芳', '', NULL, NULL, '066001', 'WF', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 1, 0, 0, NULL, '001', 1, 1, NULL, 1, NULL, NULL, 0),
	('00100003', 'XS02', '刘洋', '', NULL, NULL, '066001', 'LY', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 1, 0, 0, NULL, '001', 1, 1, NULL, 1, NULL, NULL, 0),
	('00100004', 'XS03', '赵敏', '', NULL, NULL, '066001', 'ZM', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 1, 0, 0, NULL, '001', 1, 1, NULL, 1, NULL, NULL, 0),
	('00100005', 'XS04', '孙磊', '', NULL, NULL, '066001', 'SL', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 1, 0, 0, NULL, '001', 1, 1, NULL, 1, NULL, NULL, 0),
	('00100006', 'CW01', '李静', '', NULL, NULL, '066002', 'LJ', '女', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, NULL, '001', 1, 0, NULL, 1, NULL, NULL, 0);


--
-- Data for Name: tb_gy_errmsg; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_gzt; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_login; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_module; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_module VALUES
	('01', '资料管理', 1, 1, 1, 4, 0),
	('02', '销售管理', 1, 1, 2, 5, 0),
	('03', '客户管理', 1, 1, 3, 6, 0),
	('04', '财务管理', 1, 1, 4, 7, 0),
	('05', '辅助管理', 1, 1, 5, 8, 0),
	('06', '基础数据', 1, 1, 6, 10, 0),
	('07', '系统管理', 1, 1, 7, 11, 0),
	('010412', '导入标准', 3, 0, 1, 4, 0),
	('010411', '付款方式拷贝', 3, 0, 1, 4, 0),
	('010403', '删除', 3, 0, 1, 4, 0),
	('010402', '修改', 3, 0, 1, 4, 0),
	('010401', '新增', 3, 0, 1, 4, 0),
	('010312', '调价历史', 3, 0, 1, 4, 0),
	('010311', '基价定价', 3, 0, 1, 4, 0),
	('010310', '确定', 3, 0, 1, 4, 0),
	('010308', '导出', 3, 0, 1, 4, 0),
	('010307', '导入', 3, 0, 1, 4, 0),
	('010303', '删除定价分组', 3, 0, 1, 4, 0),
	('010302', '修改', 3, 0, 1, 4, 0),
	('010301', '新增定价分组', 3, 0, 1, 4, 0),
	('010214', '户型图', 3, 0, 1, 4, 0),
	('010213', '查看价格', 3, 0, 1, 4, 0),
	('010212', '面积更改不重算总价', 3, 0, 1, 4, 0),
	('010211', '房号生成', 3, 0, 1, 4, 0),
	('010208', '导出', 3, 0, 1, 4, 0),
	('010207', '导入', 3, 0, 1, 4, 0),
	('010203', '删除', 3, 0, 1, 4, 0),
	('010202', '修改', 3, 0, 1, 4, 0),
	('010201', '新增', 3, 0, 1, 4, 0),
	('010117', '户型图纸', 3, 0, 1, 4, 0),
	('010116', '大楼图纸', 3, 0, 1, 4, 0),
	('010115', '项目图纸', 3, 0, 1, 4, 0),
	('010114', '户型', 3, 0, 1, 4, 0),
	('010113', '物业类型', 3, 0, 1, 4, 0),
	('010112', '大楼', 3, 0, 1, 4, 0),
	('010111', '项目', 3, 0, 1, 4, 0),
	('010103', '删除', 3, 0, 1, 4, 0),
	('010102', '修改', 3, 0, 1, 4, 0),
	('010101', '新增', 3, 0, 1, 4, 0),
	('020908', '导出', 3, 0, 2, 5, 0),
	('020906', '报表', 3, 0, 2, 5, 0),
	('020904', '保存', 3, 0, 2, 5, 0),
	('020802', '修改', 3, 0, 2, 5, 0),
	('020801', '新增', 3, 0, 2, 5, 0),
	('020702', '修改', 3, 0, 2, 5, 0),
	('020701', '新增', 3, 0, 2, 5, 0),
	('020602', '修改', 3, 0, 2, 5, 0),
	('020601', '新增', 3, 0, 2, 5, 0),
	('020520', '取消审核', 3, 0, 2, 5, 0),
	('020519', '查找', 3, 0, 2, 5, 0),
	('020517', '销售审核', 3, 0, 2, 5, 0),
	('020516', '客户更名', 3, 0, 2, 5, 0),
	('020515', '财务收款', 3, 0, 2, 5, 0),
	('020514', '补充协议', 3, 0, 2, 5, 0),
	('020513', '购房合同', 3, 0, 2, 5, 0),
	('020512', '购房定单', 3, 0, 2, 5, 0),
	('020511', '购房订单', 3, 0, 2, 5, 0),
	('020506', '报表', 3, 0, 2, 5, 0),
	('020504', '保存', 3, 0, 2, 5, 0),
	('020502', '修改', 3, 0, 2, 5, 0),
	('020501', '新增', 3, 0, 2, 5, 0),
	('020314', '算价单设置', 3, 0, 2, 5, 0),
	('020313', '参数设置', 3, 0, 2, 5, 0),
	('020312', '自定义', 3, 0, 2, 5, 0),
	('020311', '重绘', 3, 0, 2, 5, 0),
	('020308', '导出', 3, 0, 2, 5, 0),
	('020217', '业绩分成', 3, 0, 2, 5, 0),
	('020216', '保留房间', 3, 0, 2, 5, 0),
	('020215', '意向分析', 3, 0, 2, 5, 0),
	('020214', '退单处理', 3, 0, 2, 5, 0),
	('020213', '客户更名', 3, 0, 2, 5, 0),
	('020212', '诚意申请书', 3, 0, 2, 5, 0),
	('020211', '认购项目维护', 3, 0, 2, 5, 0),
	('020203', '删除', 3, 0, 2, 5, 0),
	('020202', '修改', 3, 0, 2, 5, 0),
	('020201', '新增', 3, 0, 2, 5, 0),
	('020115', '新增意向', 3, 0, 2, 5, 0),
	('020114', '清除房间', 3, 0, 2, 5, 0),
	('020113', '意向房间', 3, 0, 2, 5, 0),
	('020112', '其他联系人', 3, 0, 2, 5, 0),
	('020111', '问卷调查', 3, 0, 2, 5, 0),
	('020103', '删除', 3, 0, 2, 5, 0),
	('020102', '修改', 3, 0, 2, 5, 0),
	('020101', '新增', 3, 0, 2, 5, 0),
	('031013', '产权委托书', 3, 0, 3, 6, 0),
	('031012', '面积结算单', 3, 0, 3, 6, 0),
	('031002', '修改', 3, 0, 3, 6, 0),
	('030908', '导出', 3, 0, 3, 6, 0),
	('030907', '导入', 3, 0, 3, 6, 0),
	('030914', '单独结算', 3, 0, 3, 6, 0),
	('030913', '产权委托书', 3, 0, 3, 6, 0),
	('030912', '面积结算单', 3, 0, 3, 6, 0),
	('030911', '面积结算', 3, 0, 3, 6, 0),
	('030906', '报表', 3, 0, 3, 6, 0),
	('030904', '保存', 3, 0, 3, 6, 0),
	('030902', '修改', 3, 0, 3, 6, 0),
	('030803', '删除', 3, 0, 3, 6, 0),
	('030802', '修改', 3, 0, 3, 6, 0),
	('030801', '新增', 3, 0, 3, 6, 0),
	('030712', '短信通知', 3, 0, 3, 6, 0);
INSERT INTO public.tb_gy_module VALUES
	('030711', '活动图片', 3, 0, 3, 6, 0),
	('030703', '删除', 3, 0, 3, 6, 0),
	('030702', '修改', 3, 0, 3, 6, 0),
	('030701', '新增', 3, 0, 3, 6, 0),
	('030608', '导出', 3, 0, 3, 6, 0),
	('030605', '查询', 3, 0, 3, 6, 0),
	('030603', '删除', 3, 0, 3, 6, 0),
	('030601', '新增', 3, 0, 3, 6, 0),
	('030512', '清除条件', 3, 0, 3, 6, 0),
	('030511', '查找', 3, 0, 3, 6, 0),
	('030509', '打印', 3, 0, 3, 6, 0),
	('030504', '保存', 3, 0, 3, 6, 0),
	('030501', '新增', 3, 0, 3, 6, 0),
	('030411', '问卷分析', 3, 0, 3, 6, 0),
	('030403', '删除', 3, 0, 3, 6, 0),
	('030402', '修改', 3, 0, 3, 6, 0),
	('030401', '新增', 3, 0, 3, 6, 0),
	('030321', '详细信息与相关信息', 3, 0, 3, 6, 0),
	('030320', '基本信息', 3, 0, 3, 6, 0),
	('030319', '联系人', 3, 0, 3, 6, 0),
	('030318', '销售', 3, 0, 3, 6, 0),
	('030317', '意向', 3, 0, 3, 6, 0),
	('030316', '跟踪回访', 3, 0, 3, 6, 0),
	('030315', '接待记录', 3, 0, 3, 6, 0),
	('030314', '子集录入', 3, 0, 3, 6, 0),
	('030313', '转业务员', 3, 0, 3, 6, 0),
	('030312', '转楼盘', 3, 0, 3, 6, 0),
	('030311', '问卷调查', 3, 0, 3, 6, 0),
	('030308', '导出', 3, 0, 3, 6, 0),
	('030303', '删除', 3, 0, 3, 6, 0),
	('030302', '修改', 3, 0, 3, 6, 0),
	('030215', '退会与类型转换', 3, 0, 3, 6, 0),
	('030214', '修改换购积分', 3, 0, 3, 6, 0),
	('030212', '换购维护', 3, 0, 3, 6, 0),
	('030211', '换购活动维护', 3, 0, 3, 6, 0),
	('030203', '删除', 3, 0, 3, 6, 0),
	('030202', '修改', 3, 0, 3, 6, 0),
	('030201', '新增', 3, 0, 3, 6, 0),
	('030108', '导出', 3, 0, 3, 6, 0),
	('030103', '删除', 3, 0, 3, 6, 0),
	('030102', '修改', 3, 0, 3, 6, 0),
	('030101', '新增', 3, 0, 3, 6, 0),
	('040713', '凭证导出', 3, 0, 4, 7, 0),
	('040712', '客户导出', 3, 0, 4, 7, 0),
	('040711', '参数设置', 3, 0, 4, 7, 0),
	('040708', '导出', 3, 0, 4, 7, 0),
	('040612', '凭证导出', 3, 0, 4, 7, 0),
	('040611', '参数设置', 3, 0, 4, 7, 0),
	('040308', '导出', 3, 0, 4, 7, 0),
	('040304', '保存', 3, 0, 4, 7, 0),
	('040217', '收据查看', 3, 0, 4, 7, 0),
	('040216', '客户缴款表', 3, 0, 4, 7, 0),
	('040215', '收据作废', 3, 0, 4, 7, 0),
	('040214', '退款处理', 3, 0, 4, 7, 0),
	('040213', '首付证明', 3, 0, 4, 7, 0),
	('040212', '发票收款', 3, 0, 4, 7, 0),
	('040211', '收据收款', 3, 0, 4, 7, 0),
	('040114', '票据退还', 3, 0, 4, 7, 0),
	('040113', '票据修改', 3, 0, 4, 7, 0),
	('040112', '票据停用', 3, 0, 4, 7, 0),
	('040111', '票据启用', 3, 0, 4, 7, 0),
	('040101', '新增', 3, 0, 4, 7, 0),
	('050403', '删除', 3, 0, 5, 8, 0),
	('050402', '修改', 3, 0, 5, 8, 0),
	('050401', '新增', 3, 0, 5, 8, 0),
	('050311', '楼盘图片', 3, 0, 5, 8, 0),
	('050303', '删除', 3, 0, 5, 8, 0),
	('050302', '修改', 3, 0, 5, 8, 0),
	('050301', '新增', 3, 0, 5, 8, 0),
	('050211', '广告图片', 3, 0, 5, 8, 0),
	('050203', '删除', 3, 0, 5, 8, 0),
	('050202', '修改', 3, 0, 5, 8, 0),
	('050201', '新增', 3, 0, 5, 8, 0),
	('050113', '付款方式提成设置', 3, 0, 5, 8, 0),
	('050112', '款项提成比例设置', 3, 0, 5, 8, 0),
	('050111', '房间提成比例设置', 3, 0, 5, 8, 0),
	('060312', '摘要维护', 3, 0, 6, 10, 0),
	('060311', '费用类型', 3, 0, 6, 10, 0),
	('060308', '导出', 3, 0, 6, 10, 0),
	('060303', '删除', 3, 0, 6, 10, 0),
	('060302', '修改', 3, 0, 6, 10, 0),
	('060301', '新增', 3, 0, 6, 10, 0),
	('060209', '打印', 3, 0, 6, 10, 0),
	('060208', '导出', 3, 0, 6, 10, 0),
	('060203', '删除', 3, 0, 6, 10, 0),
	('060202', '修改', 3, 0, 6, 10, 0),
	('060201', '新增', 3, 0, 6, 10, 0),
	('060111', '离职管理', 3, 0, 6, 10, 0),
	('060103', '删除', 3, 0, 6, 10, 0),
	('060102', '修改', 3, 0, 6, 10, 0),
	('060101', '新增', 3, 0, 6, 10, 0),
	('070214', '折扣控制', 3, 0, 7, 11, 0),
	('070213', '报表权限', 3, 0, 7, 11, 0),
	('070212', '项目权限', 3, 0, 7, 11, 0),
	('070211', '模块权限', 3, 0, 7, 11, 0),
	('070203', '删除', 3, 0, 7, 11, 0),
	('070202', '修改', 3, 0, 7, 11, 0),
	('070201', '新增', 3, 0, 7, 11, 0),
	('070112', '销售审核开关', 3, 0, 7, 11, 0),
	('0104', '付款方式定义', 2, 1, 1, 4, 5);
INSERT INTO public.tb_gy_module VALUES
	('0103', '房产价格', 2, 1, 1, 4, 3),
	('0102', '房间资料', 2, 1, 1, 4, 2),
	('0101', '项目资料', 2, 1, 1, 4, 1),
	('0209', '封房处理', 2, 1, 2, 5, 10),
	('0208', '二次交易', 2, 1, 2, 5, 9),
	('0207', '换房处理', 2, 1, 2, 5, 8),
	('0206', '退房处理', 2, 1, 2, 5, 7),
	('0205', '销售登记', 2, 1, 2, 5, 6),
	('0204', '意向房源检索', 2, 0, 2, 5, 5),
	('0203', '销控查询', 2, 1, 2, 5, 4),
	('0202', '预约登记', 2, 1, 2, 5, 2),
	('0201', '接待记录', 2, 1, 2, 5, 1),
	('0311', '短信发送平台', 2, 0, 3, 6, 13),
	('0310', '产权办理', 2, 1, 3, 6, 12),
	('0309', '产权面积结算', 2, 1, 3, 6, 11),
	('0308', '按揭办理', 2, 1, 3, 6, 10),
	('0307', '策划活动', 2, 1, 3, 6, 8),
	('0306', '生日提醒', 2, 1, 3, 6, 7),
	('0305', '客户分析', 2, 1, 3, 6, 6),
	('0304', '客户问卷', 2, 1, 3, 6, 5),
	('0303', '客户管理', 2, 1, 3, 6, 4),
	('0302', '会员管理', 2, 1, 3, 6, 2),
	('0301', '会员类型', 2, 1, 3, 6, 1),
	('0407', '用友财务接口', 2, 1, 4, 7, 9),
	('0406', '金蝶财务接口', 2, 1, 4, 7, 8),
	('0405', '打印催款单', 2, 0, 4, 7, 6),
	('0404', '欠款催收', 2, 0, 4, 7, 5),
	('0403', '收据管理', 2, 1, 4, 7, 3),
	('0402', '财务收款', 2, 1, 4, 7, 2),
	('0401', '票据领退', 2, 1, 4, 7, 1),
	('0505', '按揭计算', 2, 0, 5, 8, 6),
	('0504', '媒体管理', 2, 1, 5, 8, 4),
	('0503', '楼盘信息', 2, 1, 5, 8, 3),
	('0502', '广告管理', 2, 1, 5, 8, 2),
	('0501', '佣金提成', 2, 1, 5, 8, 1),
	('0607', '样张自定义', 2, 0, 6, 10, 9),
	('0606', '套打位置调整', 2, 0, 6, 10, 8),
	('0605', '合同模板维护', 2, 0, 6, 10, 7),
	('0604', '我的工作台', 2, 0, 6, 10, 5),
	('0603', '费用项目维护', 2, 1, 6, 10, 4),
	('0602', '系统字典维护', 2, 1, 6, 10, 3),
	('0601', '人事档案信息', 2, 1, 6, 10, 1),
	('0706', '系统登录日志', 2, 0, 7, 11, 8),
	('0705', '数据恢复', 2, 0, 7, 11, 6),
	('0704', '数据备份', 2, 0, 7, 11, 5),
	('0703', '系统初始化', 2, 0, 7, 11, 4),
	('0702', '用户权限', 2, 1, 7, 11, 2),
	('0701', '系统参数', 2, 1, 7, 11, 1);


--
-- Data for Name: tb_gy_power; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_power VALUES
	('0010000101', '00100001', '01', 1),
	('001000010101', '00100001', '0101', 1),
	('00100001010101', '00100001', '010101', 1),
	('00100001010102', '00100001', '010102', 1),
	('00100001010103', '00100001', '010103', 1),
	('00100001010111', '00100001', '010111', 1),
	('00100001010112', '00100001', '010112', 1),
	('00100001010113', '00100001', '010113', 1),
	('00100001010114', '00100001', '010114', 1),
	('00100001010115', '00100001', '010115', 1),
	('00100001010116', '00100001', '010116', 1),
	('00100001010117', '00100001', '010117', 1),
	('001000010102', '00100001', '0102', 1),
	('00100001010201', '00100001', '010201', 1),
	('00100001010202', '00100001', '010202', 1),
	('00100001010203', '00100001', '010203', 1),
	('00100001010207', '00100001', '010207', 1),
	('00100001010208', '00100001', '010208', 1),
	('00100001010211', '00100001', '010211', 1),
	('00100001010212', '00100001', '010212', 1),
	('00100001010213', '00100001', '010213', 1),
	('00100001010214', '00100001', '010214', 1),
	('001000010103', '00100001', '0103', 1),
	('00100001010301', '00100001', '010301', 1),
	('00100001010302', '00100001', '010302', 1),
	('00100001010303', '00100001', '010303', 1),
	('00100001010307', '00100001', '010307', 1),
	('00100001010308', '00100001', '010308', 1),
	('00100001010310', '00100001', '010310', 1),
	('00100001010311', '00100001', '010311', 1),
	('00100001010312', '00100001', '010312', 1),
	('001000010104', '00100001', '0104', 1),
	('00100001010401', '00100001', '010401', 1),
	('00100001010402', '00100001', '010402', 1),
	('00100001010403', '00100001', '010403', 1),
	('00100001010411', '00100001', '010411', 1),
	('00100001010412', '00100001', '010412', 1),
	('0010000102', '00100001', '02', 1),
	('001000010201', '00100001', '0201', 1),
	('00100001020101', '00100001', '020101', 1),
	('00100001020102', '00100001', '020102', 1),
	('00100001020103', '00100001', '020103', 1),
	('00100001020111', '00100001', '020111', 1),
	('00100001020112', '00100001', '020112', 1),
	('00100001020113', '00100001', '020113', 1),
	('00100001020114', '00100001', '020114', 1),
	('00100001020115', '00100001', '020115', 1),
	('001000010202', '00100001', '0202', 1),
	('00100001020201', '00100001', '020201', 1),
	('00100001020202', '00100001', '020202', 1),
	('00100001020203', '00100001', '020203', 1),
	('00100001020211', '00100001', '020211', 1),
	('00100001020212', '00100001', '020212', 1),
	('00100001020213', '00100001', '020213', 1),
	('00100001020214', '00100001', '020214', 1),
	('00100001020215', '00100001', '020215', 1),
	('00100001020216', '00100001', '020216', 1),
	('00100001020217', '00100001', '020217', 1),
	('001000010203', '00100001', '0203', 1),
	('00100001020308', '00100001', '020308', 1),
	('00100001020311', '00100001', '020311', 1),
	('00100001020312', '00100001', '020312', 1),
	('00100001020313', '00100001', '020313', 1),
	('00100001020314', '00100001', '020314', 1),
	('001000010204', '00100001', '0204', 1),
	('001000010205', '00100001', '0205', 1),
	('00100001020501', '00100001', '020501', 1),
	('00100001020502', '00100001', '020502', 1),
	('00100001020504', '00100001', '020504', 1),
	('00100001020506', '00100001', '020506', 1),
	('00100001020511', '00100001', '020511', 1),
	('00100001020512', '00100001', '020512', 1),
	('00100001020513', '00100001', '020513', 1),
	('00100001020514', '00100001', '020514', 1),
	('00100001020515', '00100001', '020515', 1),
	('00100001020516', '00100001', '020516', 1),
	('00100001020517', '00100001', '020517', 1),
	('00100001020519', '00100001', '020519', 1),
	('00100001020520', '00100001', '020520', 1),
	('001000010206', '00100001', '0206', 1),
	('00100001020601', '00100001', '020601', 1),
	('00100001020602', '00100001', '020602', 1),
	('001000010207', '00100001', '0207', 1),
	('00100001020701', '00100001', '020701', 1),
	('00100001020702', '00100001', '020702', 1),
	('001000010208', '00100001', '0208', 1),
	('00100001020801', '00100001', '020801', 1),
	('00100001020802', '00100001', '020802', 1),
	('001000010209', '00100001', '0209', 1),
	('00100001020904', '00100001', '020904', 1),
	('00100001020906', '00100001', '020906', 1),
	('00100001020908', '00100001', '020908', 1),
	('0010000103', '00100001', '03', 1),
	('001000010301', '00100001', '0301', 1),
	('00100001030101', '00100001', '030101', 1),
	('00100001030102', '00100001', '030102', 1),
	('00100001030103', '00100001', '030103', 1),
	('00100001030108', '00100001', '030108', 1),
	('001000010302', '00100001', '0302', 1),
	('00100001030201', '00100001', '030201', 1);
INSERT INTO public.tb_gy_power VALUES
	('00100001030202', '00100001', '030202', 1),
	('00100001030203', '00100001', '030203', 1),
	('00100001030211', '00100001', '030211', 1),
	('00100001030212', '00100001', '030212', 1),
	('00100001030214', '00100001', '030214', 1),
	('00100001030215', '00100001', '030215', 1),
	('001000010303', '00100001', '0303', 1),
	('00100001030302', '00100001', '030302', 1),
	('00100001030303', '00100001', '030303', 1),
	('00100001030308', '00100001', '030308', 1),
	('00100001030311', '00100001', '030311', 1),
	('00100001030312', '00100001', '030312', 1),
	('00100001030313', '00100001', '030313', 1),
	('00100001030314', '00100001', '030314', 1),
	('00100001030315', '00100001', '030315', 1),
	('00100001030316', '00100001', '030316', 1),
	('00100001030317', '00100001', '030317', 1),
	('00100001030318', '00100001', '030318', 1),
	('00100001030319', '00100001', '030319', 1),
	('00100001030320', '00100001', '030320', 1),
	('00100001030321', '00100001', '030321', 1),
	('001000010304', '00100001', '0304', 1),
	('00100001030401', '00100001', '030401', 1),
	('00100001030402', '00100001', '030402', 1),
	('00100001030403', '00100001', '030403', 1),
	('00100001030411', '00100001', '030411', 1),
	('001000010305', '00100001', '0305', 1),
	('00100001030501', '00100001', '030501', 1),
	('00100001030504', '00100001', '030504', 1),
	('00100001030509', '00100001', '030509', 1),
	('00100001030511', '00100001', '030511', 1),
	('00100001030512', '00100001', '030512', 1),
	('001000010306', '00100001', '0306', 1),
	('00100001030601', '00100001', '030601', 1),
	('00100001030603', '00100001', '030603', 1),
	('00100001030605', '00100001', '030605', 1),
	('00100001030608', '00100001', '030608', 1),
	('001000010307', '00100001', '0307', 1),
	('00100001030701', '00100001', '030701', 1),
	('00100001030702', '00100001', '030702', 1),
	('00100001030703', '00100001', '030703', 1),
	('00100001030711', '00100001', '030711', 1),
	('00100001030712', '00100001', '030712', 1),
	('001000010308', '00100001', '0308', 1),
	('00100001030801', '00100001', '030801', 1),
	('00100001030802', '00100001', '030802', 1),
	('00100001030803', '00100001', '030803', 1),
	('001000010309', '00100001', '0309', 1),
	('00100001030902', '00100001', '030902', 1),
	('00100001030904', '00100001', '030904', 1),
	('00100001030906', '00100001', '030906', 1),
	('00100001030907', '00100001', '030907', 1),
	('00100001030908', '00100001', '030908', 1),
	('00100001030911', '00100001', '030911', 1),
	('00100001030912', '00100001', '030912', 1),
	('00100001030913', '00100001', '030913', 1),
	('00100001030914', '00100001', '030914', 1),
	('001000010310', '00100001', '0310', 1),
	('00100001031002', '00100001', '031002', 1),
	('00100001031012', '00100001', '031012', 1),
	('00100001031013', '00100001', '031013', 1),
	('001000010311', '00100001', '0311', 1),
	('0010000105', '00100001', '05', 1),
	('001000010501', '00100001', '0501', 1),
	('00100001050111', '00100001', '050111', 1),
	('00100001050112', '00100001', '050112', 1),
	('00100001050113', '00100001', '050113', 1),
	('001000010502', '00100001', '0502', 1),
	('00100001050201', '00100001', '050201', 1),
	('00100001050202', '00100001', '050202', 1),
	('00100001050203', '00100001', '050203', 1),
	('00100001050211', '00100001', '050211', 1),
	('001000010503', '00100001', '0503', 1),
	('00100001050301', '00100001', '050301', 1),
	('00100001050302', '00100001', '050302', 1),
	('00100001050303', '00100001', '050303', 1),
	('00100001050311', '00100001', '050311', 1),
	('001000010504', '00100001', '0504', 1),
	('00100001050401', '00100001', '050401', 1),
	('00100001050402', '00100001', '050402', 1),
	('00100001050403', '00100001', '050403', 1),
	('001000010505', '00100001', '0505', 1),
	('0010000202', '00100002', '02', 1),
	('001000020201', '00100002', '0201', 1),
	('00100002020101', '00100002', '020101', 1),
	('00100002020102', '00100002', '020102', 1),
	('00100002020103', '00100002', '020103', 1),
	('00100002020111', '00100002', '020111', 1),
	('00100002020112', '00100002', '020112', 1),
	('00100002020113', '00100002', '020113', 1),
	('00100002020114', '00100002', '020114', 1),
	('00100002020115', '00100002', '020115', 1),
	('001000020202', '00100002', '0202', 1),
	('00100002020201', '00100002', '020201', 1),
	('00100002020202', '00100002', '020202', 1),
	('00100002020203', '00100002', '020203', 1),
	('00100002020211', '00100002', '020211', 1),
	('00100002020212', '00100002', '020212', 1),
	('00100002020213', '00100002', '020213', 1),
	('00100002020214', '00100002', '020214', 1);
INSERT INTO public.tb_gy_power VALUES
	('00100002020215', '00100002', '020215', 1),
	('00100002020216', '00100002', '020216', 1),
	('00100002020217', '00100002', '020217', 1),
	('001000020203', '00100002', '0203', 1),
	('00100002020308', '00100002', '020308', 1),
	('00100002020311', '00100002', '020311', 1),
	('00100002020312', '00100002', '020312', 1),
	('00100002020313', '00100002', '020313', 1),
	('00100002020314', '00100002', '020314', 1),
	('001000020204', '00100002', '0204', 1),
	('001000020205', '00100002', '0205', 1),
	('00100002020501', '00100002', '020501', 1),
	('00100002020502', '00100002', '020502', 1),
	('00100002020504', '00100002', '020504', 1),
	('00100002020506', '00100002', '020506', 1),
	('00100002020511', '00100002', '020511', 1),
	('00100002020512', '00100002', '020512', 1),
	('00100002020513', '00100002', '020513', 1),
	('00100002020514', '00100002', '020514', 1),
	('00100002020515', '00100002', '020515', 1),
	('00100002020516', '00100002', '020516', 1),
	('00100002020519', '00100002', '020519', 1),
	('0010000203', '00100002', '03', 1),
	('001000020303', '00100002', '0303', 1),
	('00100002030302', '00100002', '030302', 1),
	('00100002030303', '00100002', '030303', 1),
	('00100002030308', '00100002', '030308', 1),
	('00100002030311', '00100002', '030311', 1),
	('00100002030312', '00100002', '030312', 1),
	('00100002030313', '00100002', '030313', 1),
	('00100002030314', '00100002', '030314', 1),
	('00100002030315', '00100002', '030315', 1),
	('00100002030316', '00100002', '030316', 1),
	('00100002030317', '00100002', '030317', 1),
	('00100002030318', '00100002', '030318', 1),
	('00100002030319', '00100002', '030319', 1),
	('00100002030320', '00100002', '030320', 1),
	('00100002030321', '00100002', '030321', 1),
	('0010000205', '00100002', '05', 1),
	('001000020505', '00100002', '0505', 1),
	('0010000302', '00100003', '02', 1),
	('001000030201', '00100003', '0201', 1),
	('00100003020101', '00100003', '020101', 1),
	('00100003020102', '00100003', '020102', 1),
	('00100003020103', '00100003', '020103', 1),
	('00100003020111', '00100003', '020111', 1),
	('00100003020112', '00100003', '020112', 1),
	('00100003020113', '00100003', '020113', 1),
	('00100003020114', '00100003', '020114', 1),
	('00100003020115', '00100003', '020115', 1),
	('001000030202', '00100003', '0202', 1),
	('00100003020201', '00100003', '020201', 1),
	('00100003020202', '00100003', '020202', 1),
	('00100003020203', '00100003', '020203', 1),
	('00100003020211', '00100003', '020211', 1),
	('00100003020212', '00100003', '020212', 1),
	('00100003020213', '00100003', '020213', 1),
	('00100003020214', '00100003', '020214', 1),
	('00100003020215', '00100003', '020215', 1),
	('00100003020216', '00100003', '020216', 1),
	('00100003020217', '00100003', '020217', 1),
	('001000030203', '00100003', '0203', 1),
	('00100003020308', '00100003', '020308', 1),
	('00100003020311', '00100003', '020311', 1),
	('00100003020312', '00100003', '020312', 1),
	('00100003020313', '00100003', '020313', 1),
	('00100003020314', '00100003', '020314', 1),
	('001000030204', '00100003', '0204', 1),
	('001000030205', '00100003', '0205', 1),
	('00100003020501', '00100003', '020501', 1),
	('00100003020502', '00100003', '020502', 1),
	('00100003020504', '00100003', '020504', 1),
	('00100003020506', '00100003', '020506', 1),
	('00100003020511', '00100003', '020511', 1),
	('00100003020512', '00100003', '020512', 1),
	('00100003020513', '00100003', '020513', 1),
	('00100003020514', '00100003', '020514', 1),
	('00100003020515', '00100003', '020515', 1),
	('00100003020516', '00100003', '020516', 1),
	('00100003020519', '00100003', '020519', 1),
	('0010000303', '00100003', '03', 1),
	('001000030303', '00100003', '0303', 1),
	('00100003030302', '00100003', '030302', 1),
	('00100003030303', '00100003', '030303', 1),
	('00100003030308', '00100003', '030308', 1),
	('00100003030311', '00100003', '030311', 1),
	('00100003030312', '00100003', '030312', 1),
	('00100003030313', '00100003', '030313', 1),
	('00100003030314', '00100003', '030314', 1),
	('00100003030315', '00100003', '030315', 1),
	('00100003030316', '00100003', '030316', 1),
	('00100003030317', '00100003', '030317', 1),
	('00100003030318', '00100003', '030318', 1),
	('00100003030319', '00100003', '030319', 1),
	('00100003030320', '00100003', '030320', 1),
	('00100003030321', '00100003', '030321', 1),
	('0010000305', '00100003', '05', 1),
	('001000030505', '00100003', '0505', 1),
	('0010000402', '00100004', '02', 1),
	('001000040201', '00100004', '0201', 1);
INSERT INTO public.tb_gy_power VALUES
	('00100004020101', '00100004', '020101', 1),
	('00100004020102', '00100004', '020102', 1),
	('00100004020103', '00100004', '020103', 1),
	('00100004020111', '00100004', '020111', 1),
	('00100004020112', '00100004', '020112', 1),
	('00100004020113', '00100004', '020113', 1),
	('00100004020114', '00100004', '020114', 1),
	('00100004020115', '00100004', '020115', 1),
	('001000040202', '00100004', '0202', 1),
	('00100004020201', '00100004', '020201', 1),
	('00100004020202', '00100004', '020202', 1),
	('00100004020203', '00100004', '020203', 1),
	('00100004020211', '00100004', '020211', 1),
	('00100004020212', '00100004', '020212', 1),
	('00100004020213', '00100004', '020213', 1),
	('00100004020214', '00100004', '020214', 1),
	('00100004020215', '00100004', '020215', 1),
	('00100004020216', '00100004', '020216', 1),
	('00100004020217', '00100004', '020217', 1),
	('001000040203', '00100004', '0203', 1),
	('00100004020308', '00100004', '020308', 1),
	('00100004020311', '00100004', '020311', 1),
	('00100004020312', '00100004', '020312', 1),
	('00100004020313', '00100004', '020313', 1),
	('00100004020314', '00100004', '020314', 1),
	('001000040204', '00100004', '0204', 1),
	('001000040205', '00100004', '0205', 1),
	('00100004020501', '00100004', '020501', 1),
	('00100004020502', '00100004', '020502', 1),
	('00100004020504', '00100004', '020504', 1),
	('00100004020506', '00100004', '020506', 1),
	('00100004020511', '00100004', '020511', 1),
	('00100004020512', '00100004', '020512', 1),
	('00100004020513', '00100004', '020513', 1),
	('00100004020514', '00100004', '020514', 1),
	('00100004020515', '00100004', '020515', 1),
	('00100004020516', '00100004', '020516', 1),
	('00100004020519', '00100004', '020519', 1),
	('0010000403', '00100004', '03', 1),
	('001000040303', '00100004', '0303', 1),
	('00100004030302', '00100004', '030302', 1),
	('00100004030303', '00100004', '030303', 1),
	('00100004030308', '00100004', '030308', 1),
	('00100004030311', '00100004', '030311', 1),
	('00100004030312', '00100004', '030312', 1),
	('00100004030313', '00100004', '030313', 1),
	('00100004030314', '00100004', '030314', 1),
	('00100004030315', '00100004', '030315', 1),
	('00100004030316', '00100004', '030316', 1),
	('00100004030317', '00100004', '030317', 1),
	('00100004030318', '00100004', '030318', 1),
	('00100004030319', '00100004', '030319', 1),
	('00100004030320', '00100004', '030320', 1),
	('00100004030321', '00100004', '030321', 1),
	('0010000405', '00100004', '05', 1),
	('001000040505', '00100004', '0505', 1),
	('0010000502', '00100005', '02', 1),
	('001000050201', '00100005', '0201', 1),
	('00100005020101', '00100005', '020101', 1),
	('00100005020102', '00100005', '020102', 1),
	('00100005020103', '00100005', '020103', 1),
	('00100005020111', '00100005', '020111', 1),
	('00100005020112', '00100005', '020112', 1),
	('00100005020113', '00100005', '020113', 1),
	('00100005020114', '00100005', '020114', 1),
	('00100005020115', '00100005', '020115', 1),
	('001000050202', '00100005', '0202', 1),
	('00100005020201', '00100005', '020201', 1),
	('00100005020202', '00100005', '020202', 1),
	('00100005020203', '00100005', '020203', 1),
	('00100005020211', '00100005', '020211', 1),
	('00100005020212', '00100005', '020212', 1),
	('00100005020213', '00100005', '020213', 1),
	('00100005020214', '00100005', '020214', 1),
	('00100005020215', '00100005', '020215', 1),
	('00100005020216', '00100005', '020216', 1),
	('00100005020217', '00100005', '020217', 1),
	('001000050203', '00100005', '0203', 1),
	('00100005020308', '00100005', '020308', 1),
	('00100005020311', '00100005', '020311', 1),
	('00100005020312', '00100005', '020312', 1),
	('00100005020313', '00100005', '020313', 1),
	('00100005020314', '00100005', '020314', 1),
	('001000050204', '00100005', '0204', 1),
	('001000050205', '00100005', '0205', 1),
	('00100005020501', '00100005', '020501', 1),
	('00100005020502', '00100005', '020502', 1),
	('00100005020504', '00100005', '020504', 1),
	('00100005020506', '00100005', '020506', 1),
	('00100005020511', '00100005', '020511', 1),
	('00100005020512', '00100005', '020512', 1),
	('00100005020513', '00100005', '020513', 1),
	('00100005020514', '00100005', '020514', 1),
	('00100005020515', '00100005', '020515', 1),
	('00100005020516', '00100005', '020516', 1),
	('00100005020519', '00100005', '020519', 1),
	('0010000503', '00100005', '03', 1),
	('001000050303', '00100005', '0303', 1),
	('00100005030302', '00100005', '030302', 1),
	('00100005030303', '00100005', '030303', 1);
INSERT INTO public.tb_gy_power VALUES
	('00100005030308', '00100005', '030308', 1),
	('00100005030311', '00100005', '030311', 1),
	('00100005030312', '00100005', '030312', 1),
	('00100005030313', '00100005', '030313', 1),
	('00100005030314', '00100005', '030314', 1),
	('00100005030315', '00100005', '030315', 1),
	('00100005030316', '00100005', '030316', 1),
	('00100005030317', '00100005', '030317', 1),
	('00100005030318', '00100005', '030318', 1),
	('00100005030319', '00100005', '030319', 1),
	('00100005030320', '00100005', '030320', 1),
	('00100005030321', '00100005', '030321', 1),
	('0010000505', '00100005', '05', 1),
	('001000050505', '00100005', '0505', 1),
	('0010000604', '00100006', '04', 1),
	('001000060401', '00100006', '0401', 1),
	('00100006040101', '00100006', '040101', 1),
	('00100006040111', '00100006', '040111', 1),
	('00100006040112', '00100006', '040112', 1),
	('00100006040113', '00100006', '040113', 1),
	('00100006040114', '00100006', '040114', 1),
	('001000060402', '00100006', '0402', 1),
	('00100006040211', '00100006', '040211', 1),
	('00100006040212', '00100006', '040212', 1),
	('00100006040213', '00100006', '040213', 1),
	('00100006040214', '00100006', '040214', 1),
	('00100006040215', '00100006', '040215', 1),
	('00100006040216', '00100006', '040216', 1),
	('00100006040217', '00100006', '040217', 1),
	('001000060403', '00100006', '0403', 1),
	('00100006040304', '00100006', '040304', 1),
	('00100006040308', '00100006', '040308', 1),
	('001000060404', '00100006', '0404', 1),
	('001000060405', '00100006', '0405', 1),
	('001000060406', '00100006', '0406', 1),
	('00100006040611', '00100006', '040611', 1),
	('00100006040612', '00100006', '040612', 1),
	('001000060407', '00100006', '0407', 1),
	('00100006040708', '00100006', '040708', 1),
	('00100006040711', '00100006', '040711', 1),
	('00100006040712', '00100006', '040712', 1),
	('00100006040713', '00100006', '040713', 1);


--
-- Data for Name: tb_gy_qhb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_qhb VALUES
	('B', 0),
	('A', 5),
	('C', 2),
	('D', 5),
	('E', 8);


--
-- Data for Name: tb_gy_tdmc; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_tdmc VALUES
	('011', '面积结算单', NULL, 1, '面积结算单', 'd_kh_mjjsd', 'd_kh_mjjsd_td', 1, 2, 9, NULL),
	('012', '产权委托书', NULL, 1, '产权委托书', 'd_kh_cqwts', 'd_kh_cqwts_td', 1, 2, 9, NULL),
	('002', '收款收据', NULL, 1, NULL, 'd_cw_sksj', 'd_cw_sksj_td', 1, 0, 0, NULL),
	('003', '销售发票', NULL, 1, NULL, 'd_cw_xsfp', 'd_cw_xsfp_td', 1, 0, 0, NULL),
	('007', '客户缴款表', NULL, 1, NULL, 'd_cw_khjkb', 'd_cw_khjkb_td', 1, 2, 9, NULL),
	('006', '首付证明', NULL, 0, '首付证明', 'd_cw_sfzm', NULL, 0, 0, 0, NULL),
	('004', '购房订单', NULL, 1, NULL, 'd_ydsqs_standard', 'd_ydsqs_standard_td', 1, 2, 9, NULL),
	('005', '购房定单', NULL, 1, NULL, 'd_ydrgs_standard', 'd_ydrgs_standard_td', 1, 2, 9, NULL),
	('009', '补充协议', NULL, 1, NULL, 'd_bcxy_standard', 'd_bcxy_standard_td', 1, 2, 9, NULL),
	('010', '购房合同', NULL, 0, NULL, 'd_ht_new_td', 'd_ht_new_td', 1, 2, 9, NULL),
	('001', '诚意申请书', NULL, 1, '诚意申请书', 'd_xs_phsqsfb', 'd_xs_phsqsfb_td', 1, 2, 9, NULL);


--
-- Data for Name: tb_gy_tdyz; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_gy_xmsqb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_xmsqb VALUES
	('00000000001001', '00000000', '001001', 1, '001', '2026-12-31 21:23:08'),
	('00100001001001', '00100001', '001001', 1, '001', '2026-12-31 21:23:08'),
	('00100002001001', '00100002', '001001', 1, '001', '2026-12-31 21:23:08'),
	('00100003001001', '00100003', '001001', 1, '001', '2026-12-31 21:23:08'),
	('00100004001001', '00100004', '001001', 1, '001', '2026-12-31 21:23:08'),
	('00100005001001', '00100005', '001001', 1, '001', '2026-12-31 21:23:08'),
	('00100006001001', '00100006', '001001', 1, '001', '2026-12-31 21:23:08');


--
-- Data for Name: tb_gy_xtcsb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_xtcsb VALUES
	('001', '001', '滨江售楼处', '滨江置业', 2, 2, '1', 0, NULL, NULL, 2, 0, NULL, '0', NULL, '3', NULL, NULL, NULL, 2, NULL, NULL, 0, 0, NULL);


--
-- Data for Name: tb_gy_xtzdb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_xtzdb VALUES
	('001', '套型', '销售相关字典'),
	('005', '朝向', '销售相关字典'),
	('008', '文化程度', '销售相关字典'),
	('011', '职务', '销售相关字典'),
	('013', '资信度', '销售相关字典'),
	('015', '职业', '销售相关字典'),
	('017', '籍贯', '销售相关字典'),
	('020', '结算方式', '销售相关字典'),
	('021', '按揭银行', '销售相关字典'),
	('023', '权属类型', '销售相关字典'),
	('033', '媒体类型', '销售相关字典'),
	('034', '媒体职务', '销售相关字典'),
	('035', '所属区域', '销售相关字典'),
	('036', '地区', '销售相关字典'),
	('037', '所在部门', '销售相关字典'),
	('038', '家庭结构', '销售相关字典'),
	('039', '年收入', '销售相关字典'),
	('040', '学历', '销售相关字典'),
	('041', '活动类型', '销售相关字典'),
	('042', '事件性质', '销售相关字典'),
	('043', '年龄段', '销售相关字典'),
	('045', '客户来源', '销售相关字典'),
	('046', '置业动机', '销售相关字典'),
	('047', '客户状态', '销售相关字典'),
	('048', '客户类型', '销售相关字典'),
	('049', '处事态度', '销售相关字典'),
	('050', '回访主题', '销售相关字典'),
	('055', '关系', '销售相关字典'),
	('056', '角色', '销售相关字典'),
	('057', '意向面积', '销售相关字典'),
	('058', '意向单价', '销售相关字典'),
	('059', '意向总价', '销售相关字典'),
	('065', '回访方式', '销售相关字典'),
	('066', '部门', '销售相关字典'),
	('067', '民族', '销售相关字典'),
	('068', '策划活动类型', '销售相关字典'),
	('069', '楼盘类型', '销售相关字典'),
	('070', '费用摘要', '销售相关字典'),
	('071', '贷款类型', '销售相关字典');


--
-- Data for Name: tb_gy_xtzdwh; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_gy_xtzdwh VALUES
	('001001', '001', '一室一厅', 'YSYT', '', 1, 0, 0.00),
	('001002', '001', '两室一厅', 'LSYT', '', 1, 0, 0.00),
	('001003', '001', '两室两厅', 'LSLT', '', 1, 0, 0.00),
	('001004', '001', '三室一厅', 'SSYT', '', 1, 0, 0.00),
	('001005', '001', '三室两厅', 'SSLT', '', 1, 0, 0.00),
	('001006', '001', '四室两厅', 'SSLT', '', 1, 0, 0.00),
	('001007', '001', '复式', 'FS', '', 1, 0, 0.00),
	('005001', '005', '南', 'N', '', 1, 0, 0.00),
	('005002', '005', '北', 'B', '', 1, 0, 0.00),
	('005003', '005', '东', 'D', '', 1, 0, 0.00),
	('005004', '005', '西', 'X', '', 1, 0, 0.00),
	('005005', '005', '南北', 'NB', '', 1, 0, 0.00),
	('005006', '005', '东南', 'DN', '', 1, 0, 0.00),
	('005007', '005', '西南', 'XN', '', 1, 0, 0.00),
	('008001', '008', '高中', 'GZ', '', 1, 0, 0.00),
	('008002', '008', '中专', 'ZZ', '', 1, 0, 0.00),
	('008003', '008', '大专', 'DZ', '', 1, 0, 0.00),
	('008004', '008', '本科', 'BK', '', 1, 0, 0.00),
	('008005', '008', '硕士', 'SS', '', 1, 0, 0.00),
	('008006', '008', '博士', 'BS', '', 1, 0, 0.00),
	('011001', '011', '职员', 'ZY', '', 1, 0, 0.00),
	('011002', '011', '主管', 'ZG', '', 1, 0, 0.00),
	('011003', '011', '经理', 'JL', '', 1, 0, 0.00),
	('011004', '011', '总经理', 'ZJL', '', 1, 0, 0.00),
	('013001', '013', '良好', 'LH', '', 1, 0, 0.00),
	('013002', '013', '一般', 'YB', '', 1, 0, 0.00),
	('013003', '013', '较差', 'JC', '', 1, 0, 0.00),
	('015001', '015', '公务员', 'GWY', '', 1, 0, 0.00),
	('015002', '015', '企业职员', 'QYZY', '', 1, 0, 0.00),
	('015003', '015', '私营业主', 'SYYZ', '', 1, 0, 0.00),
	('015004', '015', '教师', 'JS', '', 1, 0, 0.00),
	('015005', '015', '医生', 'YS', '', 1, 0, 0.00),
	('015006', '015', '自由职业', 'ZYZY', '', 1, 0, 0.00),
	('015007', '015', '退休', 'TX', '', 1, 0, 0.00),
	('017001', '017', '本市', 'BS', '', 1, 0, 0.00),
	('017002', '017', '本省', 'BS', '', 1, 0, 0.00),
	('017003', '017', '外省', 'WS', '', 1, 0, 0.00),
	('017004', '017', '境外', 'JW', '', 1, 0, 0.00),
	('020001', '020', '现金', 'XJ', '', 1, 0, 0.00),
	('020002', '020', '支票', 'ZP', '', 1, 0, 0.00),
	('020003', '020', '银行卡', 'YHK', '', 1, 0, 0.00),
	('020004', '020', '银行转账', 'YHZZ', '', 1, 0, 0.00),
	('020005', '020', '按揭放款', 'AJFK', '', 1, 0, 0.00),
	('020006', '020', '收据转入', 'SJZR', '', 1, 0, 0.00),
	('020007', '020', '收据转出', 'SJZC', '', 1, 0, 0.00),
	('021001', '021', '工商银行', 'GSYH', '', 1, 0, 0.00),
	('021002', '021', '建设银行', 'JSYH', '', 1, 0, 0.00),
	('021003', '021', '农业银行', 'NYYH', '', 1, 0, 0.00),
	('021004', '021', '中国银行', 'ZGYH', '', 1, 0, 0.00),
	('023001', '023', '商品房', 'SPF', '', 1, 0, 0.00),
	('023002', '023', '经济适用房', 'JJSYF', '', 1, 0, 0.00),
	('023003', '023', '回迁房', 'HQF', '', 1, 0, 0.00),
	('033001', '033', '报纸', 'BZ', '', 1, 0, 0.00),
	('033002', '033', '电视', 'DS', '', 1, 0, 0.00),
	('033003', '033', '广播', 'GB', '', 1, 0, 0.00),
	('033004', '033', '杂志', 'ZZ', '', 1, 0, 0.00),
	('033005', '033', '户外', 'HW', '', 1, 0, 0.00),
	('033006', '033', '网络', 'WL', '', 1, 0, 0.00),
	('034001', '034', '业务员', 'YWY', '', 1, 0, 0.00),
	('034002', '034', '记者', 'JZ', '', 1, 0, 0.00),
	('034003', '034', '编辑', 'BJ', '', 1, 0, 0.00),
	('034004', '034', '主任', 'ZR', '', 1, 0, 0.00),
	('035001', '035', '市中心', 'SZX', '', 1, 0, 0.00),
	('035002', '035', '城东', 'CD', '', 1, 0, 0.00),
	('035003', '035', '城南', 'CN', '', 1, 0, 0.00),
	('035004', '035', '城西', 'CX', '', 1, 0, 0.00),
	('035005', '035', '城北', 'CB', '', 1, 0, 0.00),
	('036001', '036', '本区', 'BQ', '', 1, 0, 0.00),
	('036002', '036', '本市其他区', 'BSQTQ', '', 1, 0, 0.00),
	('036003', '036', '郊县', 'JX', '', 1, 0, 0.00),
	('036004', '036', '外地', 'WD', '', 1, 0, 0.00),
	('037001', '037', '管理', 'GL', '', 1, 0, 0.00),
	('037002', '037', '财务', 'CW', '', 1, 0, 0.00),
	('037003', '037', '销售', 'XS', '', 1, 0, 0.00),
	('037004', '037', '技术', 'JS', '', 1, 0, 0.00),
	('037005', '037', '行政', 'XZ', '', 1, 0, 0.00),
	('038001', '038', '单身', 'DS', '', 1, 0, 0.00),
	('038002', '038', '两口之家', 'LKZJ', '', 1, 0, 0.00),
	('038003', '038', '三口之家', 'SKZJ', '', 1, 0, 0.00),
	('038004', '038', '三代同堂', 'SDTT', '', 1, 0, 0.00),
	('039001', '039', '5万以下', '5WYX', '', 1, 0, 0.00),
	('039002', '039', '5-10万', '5-10W', '', 1, 0, 0.00),
	('039003', '039', '10-20万', '10-20W', '', 1, 0, 0.00),
	('039004', '039', '20-50万', '20-50W', '', 1, 0, 0.00),
	('039005', '039', '50万以上', '50WYS', '', 1, 0, 0.00),
	('040001', '040', '高中及以下', 'GZJYX', '', 1, 0, 0.00),
	('040002', '040', '大专', 'DZ', '', 1, 0, 0.00),
	('040003', '040', '本科', 'BK', '', 1, 0, 0.00),
	('040004', '040', '硕士及以上', 'SSJYS', '', 1, 0, 0.00),
	('041001', '041', '电话联系', 'DHLX', '', 1, 0, 0.00),
	('041002', '041', '上门拜访', 'SMBF', '', 1, 0, 0.00),
	('041003', '041', '现场看房', 'XCKF', '', 1, 0, 0.00),
	('041010', '041', '客户回访', 'KHHF', '', 1, 0, 0.00),
	('041011', '041', '成交客户回访', 'CJKHHF', '', 1, 0, 0.00),
	('042001', '042', '初次咨询', 'CCZX', '', 1, 0, 0.00),
	('042002', '042', '看房', 'KF', '', 1, 0, 0.00),
	('042003', '042', '洽谈价格', 'QTJG', '', 1, 0, 0.00),
	('042004', '042', '办理手续', 'BLSX', '', 1, 0, 0.00),
	('043001', '043', '25岁以下', '25SYX', '', 1, 0, 0.00),
	('043002', '043', '25-35岁', '25-35S', '', 1, 0, 0.00);
INSERT INTO public.tb_gy_xtzdwh VALUES
	('043003', '043', '36-45岁', '36-45S', '', 1, 0, 0.00),
	('043004', '043', '46-60岁', '46-60S', '', 1, 0, 0.00),
	('043005', '043', '60岁以上', '60SYS', '', 1, 0, 0.00),
	('045001', '045', '广告', 'GG', '', 1, 0, 0.00),
	('045002', '045', '朋友介绍', 'PYJS', '', 1, 0, 0.00),
	('045003', '045', '路过', 'LG', '', 1, 0, 0.00),
	('045004', '045', '房展会', 'FZH', '', 1, 0, 0.00),
	('045005', '045', '网络', 'WL', '', 1, 0, 0.00),
	('046001', '046', '自住', 'ZZ', '', 1, 0, 0.00),
	('046002', '046', '改善居住', 'GSJZ', '', 1, 0, 0.00),
	('046003', '046', '投资', 'TZ', '', 1, 0, 0.00),
	('046004', '046', '经营', 'JY', '', 1, 0, 0.00),
	('047001', '047', '初步了解', 'CBLJ', '', 1, 0, 0.00),
	('047002', '047', '持续跟进', 'CXGJ', '', 1, 0, 0.00),
	('047003', '047', '准备成交', 'ZBCJ', '', 1, 0, 0.00),
	('047004', '047', '暂时放弃', 'ZSFQ', '', 1, 0, 0.00),
	('048001', '048', '普通客户', 'PTKH', '', 1, 0, 0.00),
	('048002', '048', '重点客户', 'ZDKH', '', 1, 0, 0.00),
	('048003', '048', '团购客户', 'TGKH', '', 1, 0, 0.00),
	('049001', '049', '果断', 'GD', '', 1, 0, 0.00),
	('049002', '049', '谨慎', 'JS', '', 1, 0, 0.00),
	('049003', '049', '随和', 'SH', '', 1, 0, 0.00),
	('049004', '049', '挑剔', 'TT', '', 1, 0, 0.00),
	('050001', '050', '意向跟踪', 'YXGZ', '', 1, 0, 0.00),
	('050002', '050', '活动邀请', 'HDYQ', '', 1, 0, 0.00),
	('050003', '050', '付款提醒', 'FKTX', '', 1, 0, 0.00),
	('050004', '050', '售后回访', 'SHHF', '', 1, 0, 0.00),
	('055001', '055', '配偶', 'PO', '', 1, 0, 0.00),
	('055002', '055', '父母', 'FM', '', 1, 0, 0.00),
	('055003', '055', '子女', 'ZN', '', 1, 0, 0.00),
	('055004', '055', '亲友', 'QY', '', 1, 0, 0.00),
	('055005', '055', '同事', 'TS', '', 1, 0, 0.00),
	('056001', '056', '决策人', 'JCR', '', 1, 0, 0.00),
	('056002', '056', '出资人', 'CZR', '', 1, 0, 0.00),
	('056003', '056', '共有人', 'GYR', '', 1, 0, 0.00),
	('056004', '056', '代理人', 'DLR', '', 1, 0, 0.00),
	('057001', '057', '60平米以下', '60PMYX', '', 1, 0, 0.00),
	('057002', '057', '60-90平米', '60-90PM', '', 1, 0, 0.00),
	('057003', '057', '90-120平米', '90-120PM', '', 1, 0, 0.00),
	('057004', '057', '120-150平米', '120-150PM', '', 1, 0, 0.00),
	('057005', '057', '150平米以上', '150PMYS', '', 1, 0, 0.00),
	('058001', '058', '5000元以下', '5000YYX', '', 1, 0, 0.00),
	('058002', '058', '5000-8000元', '5000-8000Y', '', 1, 0, 0.00),
	('058003', '058', '8000-12000元', '8000-12000Y', '', 1, 0, 0.00),
	('058004', '058', '12000元以上', '12000YYS', '', 1, 0, 0.00),
	('059001', '059', '50万以下', '50WYX', '', 1, 0, 0.00),
	('059002', '059', '50-100万', '50-100W', '', 1, 0, 0.00),
	('059003', '059', '100-200万', '100-200W', '', 1, 0, 0.00),
	('059004', '059', '200万以上', '200WYS', '', 1, 0, 0.00),
	('065001', '065', '电话', 'DH', '', 1, 0, 0.00),
	('065002', '065', '面谈', 'MT', '', 1, 0, 0.00),
	('065003', '065', '短信', 'DX', '', 1, 0, 0.00),
	('065004', '065', '邮件', 'YJ', '', 1, 0, 0.00),
	('066001', '066', '销售部', 'XSB', '', 1, 0, 0.00),
	('066002', '066', '财务部', 'CWB', '', 1, 0, 0.00),
	('066003', '066', '客户服务部', 'KHFWB', '', 1, 0, 0.00),
	('066004', '066', '办公室', 'BGS', '', 1, 0, 0.00),
	('067001', '067', '汉族', 'HZ', '', 1, 0, 0.00),
	('067002', '067', '回族', 'HZ', '', 1, 0, 0.00),
	('067003', '067', '满族', 'MZ', '', 1, 0, 0.00),
	('067004', '067', '蒙古族', 'MGZ', '', 1, 0, 0.00),
	('067005', '067', '壮族', 'ZZ', '', 1, 0, 0.00),
	('067006', '067', '其他', 'QT', '', 1, 0, 0.00),
	('068001', '068', '开盘', 'KP', '', 1, 0, 0.00),
	('068002', '068', '促销', 'CX', '', 1, 0, 0.00),
	('068003', '068', '房展会', 'FZH', '', 1, 0, 0.00),
	('068004', '068', '业主联谊', 'YZLY', '', 1, 0, 0.00),
	('069001', '069', '多层', 'DC', '', 1, 0, 0.00),
	('069002', '069', '小高层', 'XGC', '', 1, 0, 0.00),
	('069003', '069', '高层', 'GC', '', 1, 0, 0.00),
	('069004', '069', '别墅', 'BS', '', 1, 0, 0.00),
	('069005', '069', '商业', 'SY', '', 1, 0, 0.00),
	('070001', '070', '房款', 'FK', '', 1, 0, 0.00),
	('070002', '070', '入会费', 'RHF', '', 1, 0, 0.00),
	('070003', '070', '代收费用', 'DSFY', '', 1, 0, 0.00),
	('070004', '070', '维修基金', 'WXJJ', '', 1, 0, 0.00),
	('070005', '070', '诚意金', 'CYJ', '', 1, 0, 0.00),
	('070006', '070', '定金', 'DJ', '', 1, 0, 0.00),
	('070007', '070', '订金', 'DJ', '', 1, 0, 0.00),
	('070008', '070', '违约金', 'WYJ', '', 1, 0, 0.00),
	('071001', '071', '公积金贷款', 'GJJDK', '', 1, 0, 0.00),
	('071002', '071', '组合贷款', 'ZHDK', '', 1, 0, 0.00),
	('071003', '071', '商业贷款', 'SYDK', '', 1, 0, 0.00);


--
-- Data for Name: tb_gy_zdxz; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_ajzlb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_chhdb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_kh_chhdb VALUES
	('001001001', '001001', '068001', '开盘活动', '首期开盘', '2026-12-01 00:00:00', 3, 50000.00, 200, NULL, NULL, '陈建国', NULL, NULL, NULL, NULL, '2026-12-31 21:23:08', '001', '00000000', 0);


--
-- Data for Name: tb_kh_cqblb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_gkfwb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_gmyxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_hghdb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_hyjfb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_hylxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_hylxzh; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_jfhgb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_khwjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_kh_khwjb VALUES
	('00000001001202612310100101', '00000001', '0012026123101', '0012026123101001', '001202612310100101', '30岁以下', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000001001202612310100201', '00000001', '0012026123101', '0012026123101002', '001202612310100201', '报纸', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000001001202612310100203', '00000001', '0012026123101', '0012026123101002', '001202612310100203', '朋友介绍', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000001001202612310100301', '00000001', '0012026123101', '0012026123101003', '001202612310100301', '希望多一些绿化', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000002001202612310100102', '00000002', '0012026123101', '0012026123101001', '001202612310100102', '30至45岁', '2026-12-31 21:23:08', '001', '00000000', '2026-12-02 00:00:00'),
	('00000002001202612310100202', '00000002', '0012026123101', '0012026123101002', '001202612310100202', '网络', '2026-12-31 21:23:08', '001', '00000000', '2026-12-02 00:00:00'),
	('00000003001202612310100103', '00000003', '0012026123101', '0012026123101001', '001202612310100103', '45岁以上', '2026-12-31 21:23:08', '001', '00000000', '2026-12-03 00:00:00'),
	('00000003001202612310100201', '00000003', '0012026123101', '0012026123101002', '001202612310100201', '报纸', '2026-12-31 21:23:08', '001', '00000000', '2026-12-03 00:00:00'),
	('00000004001202612310100101', '00000004', '0012026123101', '0012026123101001', '001202612310100101', '30岁以下', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000004001202612310100202', '00000004', '0012026123101', '0012026123101002', '001202612310100202', '网络', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000004001202612310100301', '00000004', '0012026123101', '0012026123101003', '001202612310100301', '希望多一些绿化', '2026-12-31 21:23:08', '001', '00000000', '2026-12-01 00:00:00'),
	('00000005001202612310100102', '00000005', '0012026123101', '0012026123101001', '001202612310100102', '30至45岁', '2026-12-31 21:23:08', '001', '00000000', '2026-12-02 00:00:00'),
	('00000005001202612310100201', '00000005', '0012026123101', '0012026123101002', '001202612310100201', '报纸', '2026-12-31 21:23:08', '001', '00000000', '2026-12-02 00:00:00'),
	('00000005001202612310100203', '00000005', '0012026123101', '0012026123101002', '001202612310100203', '朋友介绍', '2026-12-31 21:23:08', '001', '00000000', '2026-12-02 00:00:00');


--
-- Data for Name: tb_kh_khzlb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_kh_khzlb VALUES
	('00000002', '00100002', '000002', '胡雪', 'HX', 1, '990101198000000002', '0999-00000002', '13900000002', NULL, '036001', '临江路3号', NULL, NULL, NULL, NULL, '045001', NULL, '015007', NULL, NULL, '046002', NULL, NULL, NULL, '个人', '1983-06-02 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, '3', '00100002', '2026-11-07 00:00:00', NULL, NULL, 0, '001', NULL, NULL, NULL, '001001', '001001', NULL, 0, '0', NULL, NULL),
	('00000004', '00100002', '000004', '李志芳', 'LZF', 1, '990101198000000004', '0999-00000004', '13900000004', NULL, '036002', '临江路5号', NULL, NULL, NULL, NULL, '045002', NULL, '015007', NULL, NULL, '046003', NULL, NULL, NULL, '个人', '1986-06-05 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, '3', '00100002', '2026-02-10 00:00:00', NULL, NULL, 0, '001', NULL, NULL, NULL, '001001', '001001', NULL, 0, '0', NULL, NULL),
	('00000001', '00100003', '000001', '徐晓飞', 'XXF', 0, '990101198000000001', '0999-00000001', '13900000001', NULL, '036002', '临江路2号', NULL, NULL, NULL, NULL, '045004', NULL, '015007', NULL, NULL, '046001', NULL, NULL, NULL, '个人', '1971-10-08 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, '3', '00100003', '2026-05-18 00:00:00', NULL, NULL, 0, '001', NULL, NULL, NULL, '001001', '001001', '001001001', 0, '0', NULL, NULL),
	('00000003', '00100002', '000003', '郑磊', 'ZL', 0, '990101198000000003', '0999-00000003', '13900000003', NULL, '036003', '临江路4号', NULL, NULL, NULL, NULL, '045005', NULL, '015005', NULL, NULL, '046003', NULL, NULL, NULL, '个人', '1983-02-14 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, '3', '00100002', '2026-10-03 00:00:00', NULL, NULL, 0, '001', NULL, NULL, NULL, '001001', '001001', '001001001', 0, '0', NULL, NULL),
	('00000005', '00100004', '000005', '唐嘉静', 'TJJ', 1, '990101198000000005', '0999-00000005', '13900000005', NULL, '036004', '临江路6号', NULL, NULL, NULL, NULL, '045001', NULL, '015006', NULL, NULL, '046001', NULL, NULL, NULL, '个人', '1981-11-09 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, '3', '00100004', '2026-11-18 00:00:00', NULL, NULL, 0, '001', NULL, NULL, NULL, '001001', '001001', '001001001', 0, '0', NULL, NULL);


--
-- Data for Name: tb_kh_lxhdb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_qtlxr; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_rhdjb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_kh_wjdab; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_kh_wjdab VALUES
	('001202612310100101', '0012026123101001', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '30岁以下', 1),
	('001202612310100102', '0012026123101001', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '30至45岁', 2),
	('001202612310100103', '0012026123101001', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '45岁以上', 3),
	('001202612310100201', '0012026123101002', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '报纸', 1),
	('001202612310100202', '0012026123101002', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '网络', 2),
	('001202612310100203', '0012026123101002', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '朋友介绍', 3),
	('001202612310100301', '0012026123101003', '0012026123101', 0, '2026-12-31 21:23:08', '001', NULL, '', 1);


--
-- Data for Name: tb_kh_wjnrb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_kh_wjnrb VALUES
	('0012026123101001', '0012026123101', '您的年龄段', '1', 0, '2026-12-31 21:23:08', '001', NULL, 1),
	('0012026123101002', '0012026123101', '您从哪里知道本项目', '2', 0, '2026-12-31 21:23:08', '001', NULL, 2),
	('0012026123101003', '0012026123101', '您的意见', '0', 0, '2026-12-31 21:23:08', '001', NULL, 3);


--
-- Data for Name: tb_kh_wjzjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_kh_wjzjb VALUES
	('0012026123101', '滨江花园购房意向调查', '001001', 0, '2026-12-31 21:23:08', '001', '00000000');


--
-- Data for Name: tb_kh_xmzjb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_fksjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_fksjb VALUES
	('D000000001001', 'D000000001', '001001001000001', '00000001', '000001001', 1184400.00, '缴付首期房款', 1184400.00, 0.00, '2026-05-30 00:00:00', NULL, NULL, 0, '00100029', '00100003', '00100003', '001', '001001'),
	('D000000002002', 'D000000002', '001001001000002', '00000002', '000001006', 355320.00, '缴付第二期房款', 0.00, 355320.00, '2027-02-17 00:00:00', NULL, NULL, 0, '00100040', '00100002', '00100002', '001', '001001'),
	('D000000002003', 'D000000002', '001001001000002', '00000002', '000001006', 355320.00, '缴付第三期房款', 0.00, 355320.00, '2027-05-18 00:00:00', NULL, NULL, 0, '00100041', '00100002', '00100002', '001', '001001'),
	('D000000002004', 'D000000002', '001001001000002', '00000002', '000001006', 118440.00, '缴付尾款', 0.00, 118440.00, '2027-08-16 00:00:00', NULL, NULL, 0, '00100042', '00100002', '00100002', '001', '001001'),
	('D000000002001', 'D000000002', '001001001000002', '00000002', '000001001', 355320.00, '缴付首期房款', 355320.00, 0.00, '2026-11-19 00:00:00', NULL, NULL, 0, '00100039', '00100002', '00100002', '001', '001001'),
	('C000000001000', 'C000000001', '001001001000004', '00000003', '000004001', 20000.00, '诚意金', 20000.00, 0.00, '2026-10-03 00:00:00', NULL, NULL, 0, '', '00100002', '00100002', '001', '001001'),
	('D000000003001', 'D000000003', '001001001000004', '00000003', '000001001', 1184400.00, '缴付首期房款', 1184400.00, 0.00, '2026-10-15 00:00:00', NULL, NULL, 0, '00100036', '00100002', '00100002', '001', '001001'),
	('D000000004001', 'D000000004', '001001001000005', '00000004', '000001001', 346498.00, '缴付首期房款', 346498.00, 0.00, '2026-02-22 00:00:00', NULL, NULL, 0, '00100016', '00100002', '00100002', '001', '001001'),
	('D000000004002', 'D000000004', '001001001000005', '00000004', '000001002', 807000.00, '办理按揭', 807000.00, 0.00, '2026-03-24 00:00:00', NULL, NULL, 0, '00100017', '00100002', '00100002', '001', '001001'),
	('C000000002000', 'C000000002', '001001001000006', '00000005', '000004001', 20000.00, '诚意金', 20000.00, 0.00, '2026-11-18 00:00:00', NULL, NULL, 0, '', '00100004', '00100004', '001', '001001'),
	('D000000005002', 'D000000005', '001001001000006', '00000005', '000001006', 245122.80, '缴付第二期房款', 0.00, 245122.80, '2027-02-28 00:00:00', NULL, NULL, 0, '00100019', '00100004', '00100004', '001', '001001'),
	('D000000005003', 'D000000005', '001001001000006', '00000005', '000001006', 245122.80, '缴付第三期房款', 0.00, 245122.80, '2027-05-29 00:00:00', NULL, NULL, 0, '00100020', '00100004', '00100004', '001', '001001'),
	('D000000005004', 'D000000005', '001001001000006', '00000005', '000001006', 81707.60, '缴付尾款', 0.00, 81707.60, '2027-08-27 00:00:00', NULL, NULL, 0, '00100021', '00100004', '00100004', '001', '001001'),
	('D000000005001', 'D000000005', '001001001000006', '00000005', '000001001', 245122.80, '缴付首期房款', 245122.80, 0.00, '2026-11-30 00:00:00', NULL, NULL, 0, '00100018', '00100004', '00100004', '001', '001001');


--
-- Data for Name: tb_xs_htb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_htmb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_khgmb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_lfmxb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_lfmxb VALUES
	('0000000101', '2026-05-18 00:00:00', '00000001', '00100003', '来人', '042002', '参观样板房，了解户型和价格。', '001001', '00100003', '001', NULL, '00100003', '2026-05-18 00:00:00', NULL, NULL),
	('0000000201', '2026-11-07 00:00:00', '00000002', '00100002', '来人', '042002', '参观样板房，了解户型和价格。', '001001', '00100002', '001', NULL, '00100002', '2026-11-07 00:00:00', NULL, NULL),
	('0000000301', '2026-10-03 00:00:00', '00000003', '00100002', '来人', '042002', '参观样板房，了解户型和价格。', '001001', '00100002', '001', NULL, '00100002', '2026-10-03 00:00:00', NULL, NULL),
	('0000000401', '2026-02-10 00:00:00', '00000004', '00100002', '来人', '042002', '参观样板房，了解户型和价格。', '001001', '00100002', '001', NULL, '00100002', '2026-02-10 00:00:00', NULL, NULL),
	('0000000501', '2026-11-18 00:00:00', '00000005', '00100004', '来人', '042002', '参观样板房，了解户型和价格。', '001001', '00100004', '001', NULL, '00100004', '2026-11-18 00:00:00', NULL, NULL);


--
-- Data for Name: tb_xs_lfyxmxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_rgxmb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_rgxmb VALUES
	('00100101', '滨江花园认购', 20000.00, 1, NULL, 0, '2026-12-31 21:23:08', '00000000', '001', '001001', 15);


--
-- Data for Name: tb_xs_thfjlb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_xkb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_xs_xkbxs; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_xkbxs VALUES
	('fds_fjh', '房间号', 'string', 1, 1, 'fds_fjh'),
	('fds_hxmc', '户型', 'string', 0, 2, 'fds_hxmc'),
	('fdn_jzmj', '建筑面积', 'number', 0, 3, 'fdn_jzmj'),
	('fdn_tnmj', '套内面积', 'number', 0, 4, 'fdn_tnmj'),
	('fdn_xsmj', '销售面积', 'number', 0, 5, 'fdn_xsmj'),
	('fdn_djdj', '单价', 'number', 0, 6, 'fdn_djdj'),
	('fdn_djzj', '总价', 'number', 0, 7, 'fdn_djzj'),
	('fds_khmc', '客户名称', 'string', 0, 8, '(select k.fds_khmc from tb_xs_xsdjb s join tb_kh_khzlb k on k.fds_khbm = s.fds_khbm where s.fds_xsdjh = tb_zl_fczlb.fds_xsdjh)');


--
-- Data for Name: tb_xs_xsdjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_xsdjb VALUES
	('D000000001', '00000001', '', '001001001000001', '001001', '0012020010113', '预定', '00100003', 52.640, 13.160, 65.800, 65.800, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.000, 0.00, 0.00, 0.00, 0.00, 1184400.00, 0.00, 0.00, NULL, '0', '2026-05-23 00:00:00', NULL, '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0', 0, 0, '2026-12-31 21:23:08', '00100003', '001', NULL, NULL),
	('D000000002', '00000002', '', '001001001000002', '001001', '0012020010118', '签约', '00100002', 52.640, 13.160, 65.800, 65.800, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.000, 0.00, 0.00, 0.00, 0.00, 1184400.00, 0.00, 0.00, NULL, '0', '2026-11-12 00:00:00', NULL, '000002', '2026-11-12 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0', 1, 0, '2026-12-31 21:23:08', '00100002', '001', NULL, NULL),
	('D000000003', '00000003', 'C000000001', '001001001000004', '001001', '0012020010116', '签约', '00100002', 52.640, 13.160, 65.800, 65.800, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.000, 0.00, 0.00, 0.00, 0.00, 1184400.00, 0.00, 0.00, NULL, '0', '2026-10-08 00:00:00', NULL, '000003', '2026-10-08 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0', 1, 0, '2026-12-31 21:23:08', '00100002', '001', NULL, NULL),
	('D000000004', '00000004', '', '001001001000005', '001001', '0012020010108', '签约', '00100002', 101.180, 25.300, 126.480, 126.480, 9120.00, 1153498.00, 9120.00, 1153498.00, 0.00, 0.00, 0.00, 0.000, 0.00, 0.00, 0.00, 0.00, 1153498.00, 7.00, 20.00, NULL, '0', '2026-02-15 00:00:00', NULL, '000004', '2026-02-15 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0', 1, 0, '2026-12-31 21:23:08', '00100002', '001', NULL, NULL),
	('D000000005', '00000005', 'C000000002', '001001001000006', '001001', '0012020010109', '签约', '00100004', 70.900, 17.720, 88.620, 88.620, 9220.00, 817076.00, 9220.00, 817076.00, 0.00, 0.00, 0.00, 0.000, 0.00, 0.00, 0.00, 0.00, 817076.00, 0.00, 0.00, NULL, '0', '2026-11-23 00:00:00', NULL, '000005', '2026-11-23 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0', 1, 0, '2026-12-31 21:23:08', '00100004', '001', NULL, NULL);


--
-- Data for Name: tb_xs_xsyfcb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_xsyfcb VALUES
	('D00000000100100003', 'D000000001', 'D', '00100003', 100.00, 0, NULL, '00100003', '001'),
	('D00000000200100002', 'D000000002', 'D', '00100002', 100.00, 0, NULL, '00100002', '001'),
	('D00000000300100002', 'D000000003', 'D', '00100002', 100.00, 0, NULL, '00100002', '001'),
	('D00000000400100002', 'D000000004', 'D', '00100002', 100.00, 0, NULL, '00100002', '001'),
	('D00000000500100004', 'D000000005', 'D', '00100004', 100.00, 0, NULL, '00100004', '001');


--
-- Data for Name: tb_xs_yydjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_yydjb VALUES
	('C000000001', '000001', '2026-10-03 00:00:00', '00000003', '00100101', '001001', '001001001000004', '2026-10-03 00:00:00', 20000.00, '0', '00100002', 15, '2026-10-18 00:00:00', '2026-12-31 21:23:08', '00100002', '001', 0, NULL, NULL, NULL),
	('C000000002', '000002', '2026-11-18 00:00:00', '00000005', '00100101', '001001', '001001001000006', '2026-11-18 00:00:00', 20000.00, '0', '00100004', 15, '2026-12-03 00:00:00', '2026-12-31 21:23:08', '00100004', '001', 0, NULL, NULL, NULL);


--
-- Data for Name: tb_xs_zkkzb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_xs_zkkzb VALUES
	('0010000101', '00100001', '付款方式', '', '单价优惠', 0, 0.00, '001'),
	('0010000102', '00100001', '付款方式', '', '单价折扣', 0, 0.00, '001'),
	('0010000103', '00100001', '付款方式', '', '总价优惠', 0, 0.00, '001'),
	('0010000104', '00100001', '付款方式', '', '总价折扣', 0, 0.00, '001'),
	('0010000110', '00100001', '销售登记', 'fdn_fsxsdj', '附设销售单价', 0, 0.00, '001'),
	('0010000111', '00100001', '销售登记', 'fdn_fsxszj', '附设销售总价', 0, 0.00, '001'),
	('0010000106', '00100001', '销售登记', 'fdn_djyh', '单价优惠', 1, 0.00, '001'),
	('0010000105', '00100001', '销售登记', 'fdn_xsdj', '销售单价', 1, 0.00, '001'),
	('0010000109', '00100001', '销售登记', 'fdn_xszj', '销售总价', 1, 0.00, '001'),
	('0010000107', '00100001', '销售登记', 'fdn_yhbl', '折扣比例', 1, 0.00, '001'),
	('0010000108', '00100001', '销售登记', 'fdn_zjyh', '总价优惠', 1, 0.00, '001'),
	('0010000201', '00100002', '付款方式', '', '单价优惠', 0, 0.00, '001'),
	('0010000202', '00100002', '付款方式', '', '单价折扣', 0, 0.00, '001'),
	('0010000203', '00100002', '付款方式', '', '总价优惠', 0, 0.00, '001'),
	('0010000204', '00100002', '付款方式', '', '总价折扣', 0, 0.00, '001'),
	('0010000205', '00100002', '销售登记', 'fdn_xsdj', '销售单价', 0, 0.00, '001'),
	('0010000209', '00100002', '销售登记', 'fdn_xszj', '销售总价', 0, 0.00, '001'),
	('0010000210', '00100002', '销售登记', 'fdn_fsxsdj', '附设销售单价', 0, 0.00, '001'),
	('0010000211', '00100002', '销售登记', 'fdn_fsxszj', '附设销售总价', 0, 0.00, '001'),
	('0010000206', '00100002', '销售登记', 'fdn_djyh', '单价优惠', 1, 200.00, '001'),
	('0010000207', '00100002', '销售登记', 'fdn_yhbl', '折扣比例', 1, 3.00, '001'),
	('0010000208', '00100002', '销售登记', 'fdn_zjyh', '总价优惠', 1, 10000.00, '001'),
	('0010000301', '00100003', '付款方式', '', '单价优惠', 0, 0.00, '001'),
	('0010000302', '00100003', '付款方式', '', '单价折扣', 0, 0.00, '001'),
	('0010000303', '00100003', '付款方式', '', '总价优惠', 0, 0.00, '001'),
	('0010000304', '00100003', '付款方式', '', '总价折扣', 0, 0.00, '001'),
	('0010000305', '00100003', '销售登记', 'fdn_xsdj', '销售单价', 0, 0.00, '001'),
	('0010000309', '00100003', '销售登记', 'fdn_xszj', '销售总价', 0, 0.00, '001'),
	('0010000310', '00100003', '销售登记', 'fdn_fsxsdj', '附设销售单价', 0, 0.00, '001'),
	('0010000311', '00100003', '销售登记', 'fdn_fsxszj', '附设销售总价', 0, 0.00, '001'),
	('0010000306', '00100003', '销售登记', 'fdn_djyh', '单价优惠', 1, 200.00, '001'),
	('0010000307', '00100003', '销售登记', 'fdn_yhbl', '折扣比例', 1, 3.00, '001'),
	('0010000308', '00100003', '销售登记', 'fdn_zjyh', '总价优惠', 1, 10000.00, '001'),
	('0010000401', '00100004', '付款方式', '', '单价优惠', 0, 0.00, '001'),
	('0010000402', '00100004', '付款方式', '', '单价折扣', 0, 0.00, '001'),
	('0010000403', '00100004', '付款方式', '', '总价优惠', 0, 0.00, '001'),
	('0010000404', '00100004', '付款方式', '', '总价折扣', 0, 0.00, '001'),
	('0010000405', '00100004', '销售登记', 'fdn_xsdj', '销售单价', 0, 0.00, '001'),
	('0010000409', '00100004', '销售登记', 'fdn_xszj', '销售总价', 0, 0.00, '001'),
	('0010000410', '00100004', '销售登记', 'fdn_fsxsdj', '附设销售单价', 0, 0.00, '001'),
	('0010000411', '00100004', '销售登记', 'fdn_fsxszj', '附设销售总价', 0, 0.00, '001'),
	('0010000406', '00100004', '销售登记', 'fdn_djyh', '单价优惠', 1, 200.00, '001'),
	('0010000407', '00100004', '销售登记', 'fdn_yhbl', '折扣比例', 1, 3.00, '001'),
	('0010000408', '00100004', '销售登记', 'fdn_zjyh', '总价优惠', 1, 10000.00, '001'),
	('0010000501', '00100005', '付款方式', '', '单价优惠', 0, 0.00, '001'),
	('0010000502', '00100005', '付款方式', '', '单价折扣', 0, 0.00, '001'),
	('0010000503', '00100005', '付款方式', '', '总价优惠', 0, 0.00, '001'),
	('0010000504', '00100005', '付款方式', '', '总价折扣', 0, 0.00, '001'),
	('0010000505', '00100005', '销售登记', 'fdn_xsdj', '销售单价', 0, 0.00, '001'),
	('0010000509', '00100005', '销售登记', 'fdn_xszj', '销售总价', 0, 0.00, '001'),
	('0010000510', '00100005', '销售登记', 'fdn_fsxsdj', '附设销售单价', 0, 0.00, '001'),
	('0010000511', '00100005', '销售登记', 'fdn_fsxszj', '附设销售总价', 0, 0.00, '001'),
	('0010000506', '00100005', '销售登记', 'fdn_djyh', '单价优惠', 1, 200.00, '001'),
	('0010000507', '00100005', '销售登记', 'fdn_yhbl', '折扣比例', 1, 3.00, '001'),
	('0010000508', '00100005', '销售登记', 'fdn_zjyh', '总价优惠', 1, 10000.00, '001'),
	('0010000601', '00100006', '付款方式', '', '单价优惠', 0, 0.00, '001'),
	('0010000602', '00100006', '付款方式', '', '单价折扣', 0, 0.00, '001'),
	('0010000603', '00100006', '付款方式', '', '总价优惠', 0, 0.00, '001'),
	('0010000604', '00100006', '付款方式', '', '总价折扣', 0, 0.00, '001'),
	('0010000605', '00100006', '销售登记', 'fdn_xsdj', '销售单价', 0, 0.00, '001'),
	('0010000606', '00100006', '销售登记', 'fdn_djyh', '单价优惠', 0, 0.00, '001'),
	('0010000607', '00100006', '销售登记', 'fdn_yhbl', '折扣比例', 0, 0.00, '001'),
	('0010000608', '00100006', '销售登记', 'fdn_zjyh', '总价优惠', 0, 0.00, '001'),
	('0010000609', '00100006', '销售登记', 'fdn_xszj', '销售总价', 0, 0.00, '001'),
	('0010000610', '00100006', '销售登记', 'fdn_fsxsdj', '附设销售单价', 0, 0.00, '001'),
	('0010000611', '00100006', '销售登记', 'fdn_fsxszj', '附设销售总价', 0, 0.00, '001');


--
-- Data for Name: tb_zl_ckb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_cksqb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_djfzb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_djysz; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_dlb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_dlb VALUES
	('001001001', '001001', '1', '1号楼', 1, '框架', NULL, '15', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2027-09-30 00:00:00', '2027-12-31 00:00:00', NULL, NULL, NULL, NULL, 0, 0, '2026-12-31 21:23:08', '00000000', '001', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: tb_zl_ejfyb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_ejfyb VALUES
	('000001001', '000001', '首期款', '房款', 0, 1, '00000000', 0, 0.000, '首期款', 4, 0, 0.00),
	('000001002', '000001', '按揭款', '房款', 0, 1, '00000000', 0, 0.000, '按揭款', 5, 0, 0.00),
	('000001003', '000001', '二期款', '房款', 0, 1, '00000000', 0, 0.000, '二期款', 7, 0, 0.00),
	('000001004', '000001', '尾款', '房款', 0, 1, '00000000', 0, 0.000, '尾款', 8, 0, 0.00),
	('000001005', '000001', '面积补差', '房款', 0, 1, '00000000', 0, 0.000, '面积补差', 9, 0, 0.00),
	('000001006', '000001', '分期款', '房款', 0, 1, '00000000', 0, 0.000, '分期款', 6, 0, 0.00),
	('000001007', '000001', '入会费', '入会费', 0, 1, '00000000', 0, 0.000, '入会费', 10, 0, 0.00),
	('000002003', '000002', '代收', '代收费用', 0, 1, '00000000', 0, 0.000, '代收', 11, 0, 0.00),
	('000002006', '000002', '维修基金', '维修基金', 0, 1, '00000000', 0, 0.000, '维修基金', 12, 0, 0.00),
	('000003001', '000003', '违约金', '违约金', 0, 1, '00000000', 0, 0.000, '违约金', 13, 0, 0.00),
	('000004001', '000004', '诚意金', '诚意金', 0, 1, '00000000', 0, 0.000, '诚意金', 1, 0, 0.00),
	('000004002', '000004', '定金', '定金', 0, 1, '00000000', 0, 0.000, '定金', 3, 0, 0.00),
	('000004003', '000004', '订金', '订金', 0, 1, '00000000', 0, 0.000, '订金', 2, 0, 0.00);


--
-- Data for Name: tb_zl_fczlb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_fczlb VALUES
	('001001001000001', '1-101', '001001', '001001001', '000002', '1', '1', '01', 1, 1, 1, '000005', 'S商铺', '', '023001', NULL, '东南', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 52.640, 13.160, 0.250000, 52.640, 65.800, 65.800, 0.000, NULL, 0.000, 0.000, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.00, '2', '2', 'D000000001', NULL, 0.00, 0.00, 0, '2026-12-31 21:23:08', '00000000', '001'),
	('001001001000002', '1-102', '001001', '001001001', '000002', '1', '1', '02', 1, 1, 2, '000005', 'S商铺', '', '023001', NULL, '南', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 52.640, 13.160, 0.250000, 52.640, 65.800, 65.800, 0.000, NULL, 0.000, 0.000, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.00, '3', '3', 'D000000002', NULL, 0.00, 0.00, 0, '2026-12-31 21:23:08', '00000000', '001'),
	('001001001000003', '1-103', '001001', '001001001', '000002', '1', '1', '03', 1, 1, 3, '000005', 'S商铺', '', '023001', NULL, '南', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 52.640, 13.160, 0.250000, 52.640, 65.800, 65.800, 0.000, NULL, 0.000, 0.000, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.00, '0', '0', '', NULL, 0.00, 0.00, 0, '2026-12-31 21:23:08', '00000000', '001'),
	('001001001000004', '1-104', '001001', '001001001', '000002', '1', '1', '04', 1, 1, 4, '000005', 'S商铺', '', '023001', NULL, '西南', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 52.640, 13.160, 0.250000, 52.640, 65.800, 65.800, 0.000, NULL, 0.000, 0.000, 18000.00, 1184400.00, 18000.00, 1184400.00, 0.00, 0.00, 0.00, 0.00, '3', '3', 'D000000003', NULL, 0.00, 0.00, 0, '2026-12-31 21:23:08', '00000000', '001'),
	('001001001000005', '1-201', '001001', '001001001', '000001', '1', '2', '01', 1, 2, 1, '000001', 'A户型', '001005', '023001', NULL, '东南', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 101.180, 25.300, 0.250049, 101.180, 126.480, 126.480, 0.000, NULL, 0.000, 0.000, 9120.00, 1153498.00, 9120.00, 1153498.00, 0.00, 0.00, 0.00, 0.00, '3', '3', 'D000000004', NULL, 0.00, 0.00, 0, '2026-12-31 21:23:08', '00000000', '001'),
	('001001001000006', '1-202', '001001', '001001001', '000001', '1', '2', '02', 1, 2, 2, '000002', 'B户型', '001003', '023001', NULL, '南', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 70.900, 17.720, 0.249929, 70.900, 88.620, 88.620, 0.000, NULL, 0.000, 0.000, 9220.00, 817076.00, 9220.00, 817076.00, 0.00, 0.00, 0.00, 0.00, '3', '3', 'D000000005', NULL, 0.00, 0.00, 0, '2026-12-31 21:23:08', '00000000', '001');


--
-- Data for Name: tb_zl_fhgzb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_fkfsb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_fkfsb VALUES
	('0012020010101', '01', '一次性付款', '001001', '000001', '预订', '001', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010102', '02', '按揭', '001001', '000001', '预订', '002', '0', 0.00, '0', 0.00, 1000, 7, 20, 4.900, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010103', '03', '分期付款', '001001', '000001', '预订', '003', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010104', '04', '一次性付款', '001001', '000001', '预定', '001', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010105', '05', '按揭', '001001', '000001', '预定', '002', '0', 0.00, '0', 0.00, 1000, 7, 20, 4.900, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010106', '06', '分期付款', '001001', '000001', '预定', '003', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010107', '07', '一次性付款', '001001', '000001', '签约', '001', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010108', '08', '按揭', '001001', '000001', '签约', '002', '0', 0.00, '0', 0.00, 1000, 7, 20, 4.900, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010109', '09', '分期付款', '001001', '000001', '签约', '003', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010110', '10', '一次性付款', '001001', '000002', '预订', '001', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010111', '11', '按揭', '001001', '000002', '预订', '002', '0', 0.00, '0', 0.00, 1000, 7, 20, 4.900, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010112', '12', '分期付款', '001001', '000002', '预订', '003', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010113', '13', '一次性付款', '001001', '000002', '预定', '001', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010114', '14', '按揭', '001001', '000002', '预定', '002', '0', 0.00, '0', 0.00, 1000, 7, 20, 4.900, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010115', '15', '分期付款', '001001', '000002', '预定', '003', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010116', '16', '一次性付款', '001001', '000002', '签约', '001', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010117', '17', '按揭', '001001', '000002', '签约', '002', '0', 0.00, '0', 0.00, 1000, 7, 20, 4.900, '2026-12-31 21:23:08', '001', '00000000', 0),
	('0012020010118', '18', '分期付款', '001001', '000002', '签约', '003', '0', 0.00, '0', 0.00, 0, 0, 0, 0.000, '2026-12-31 21:23:08', '001', '00000000', 0);


--
-- Data for Name: tb_zl_fksjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_fksjb VALUES
	('00100001', '0012020010101', '000001', NULL, 0, 7, '1', NULL, '000001001', '100', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100002', '0012020010102', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100003', '0012020010102', '000013', NULL, 0, 30, '1', NULL, '000001002', '70', 0, '2', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000014', '0', '001', '1', '自缴付首期房款之日起30天内办理按揭', 0, 0.00, 0.00),
	('00100004', '0012020010103', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100005', '0012020010103', '000013', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001001', '0', '001', '1', '自缴付首期房款之日起90天内缴付第二期房款', 0, 0.00, 0.00),
	('00100006', '0012020010103', '001001', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001002', '0', '001', '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0, 0.00, 0.00),
	('00100007', '0012020010103', '001002', NULL, 0, 90, '1', NULL, '000001006', '10', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000015', '0', '001', '1', '自缴付第三期房款之日起90天内缴付尾款', 0, 0.00, 0.00),
	('00100008', '0012020010104', '000001', NULL, 0, 7, '1', NULL, '000001001', '100', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100009', '0012020010105', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100010', '0012020010105', '000013', NULL, 0, 30, '1', NULL, '000001002', '70', 0, '2', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000014', '0', '001', '1', '自缴付首期房款之日起30天内办理按揭', 0, 0.00, 0.00),
	('00100011', '0012020010106', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100012', '0012020010106', '000013', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001001', '0', '001', '1', '自缴付首期房款之日起90天内缴付第二期房款', 0, 0.00, 0.00),
	('00100013', '0012020010106', '001001', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001002', '0', '001', '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0, 0.00, 0.00),
	('00100014', '0012020010106', '001002', NULL, 0, 90, '1', NULL, '000001006', '10', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000015', '0', '001', '1', '自缴付第三期房款之日起90天内缴付尾款', 0, 0.00, 0.00),
	('00100015', '0012020010107', '000001', NULL, 0, 7, '1', NULL, '000001001', '100', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100016', '0012020010108', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100017', '0012020010108', '000013', NULL, 0, 30, '1', NULL, '000001002', '70', 0, '2', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000014', '0', '001', '1', '自缴付首期房款之日起30天内办理按揭', 0, 0.00, 0.00),
	('00100018', '0012020010109', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100019', '0012020010109', '000013', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001001', '0', '001', '1', '自缴付首期房款之日起90天内缴付第二期房款', 0, 0.00, 0.00),
	('00100020', '0012020010109', '001001', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001002', '0', '001', '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0, 0.00, 0.00),
	('00100021', '0012020010109', '001002', NULL, 0, 90, '1', NULL, '000001006', '10', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000015', '0', '001', '1', '自缴付第三期房款之日起90天内缴付尾款', 0, 0.00, 0.00),
	('00100022', '0012020010110', '000001', NULL, 0, 7, '1', NULL, '000001001', '100', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100023', '0012020010111', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100024', '0012020010111', '000013', NULL, 0, 30, '1', NULL, '000001002', '70', 0, '2', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000014', '0', '001', '1', '自缴付首期房款之日起30天内办理按揭', 0, 0.00, 0.00),
	('00100025', '0012020010112', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100026', '0012020010112', '000013', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001001', '0', '001', '1', '自缴付首期房款之日起90天内缴付第二期房款', 0, 0.00, 0.00),
	('00100027', '0012020010112', '001001', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001002', '0', '001', '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0, 0.00, 0.00),
	('00100028', '0012020010112', '001002', NULL, 0, 90, '1', NULL, '000001006', '10', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000015', '0', '001', '1', '自缴付第三期房款之日起90天内缴付尾款', 0, 0.00, 0.00),
	('00100029', '0012020010113', '000001', NULL, 0, 7, '1', NULL, '000001001', '100', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100030', '0012020010114', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100031', '0012020010114', '000013', NULL, 0, 30, '1', NULL, '000001002', '70', 0, '2', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000014', '0', '001', '1', '自缴付首期房款之日起30天内办理按揭', 0, 0.00, 0.00),
	('00100032', '0012020010115', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100033', '0012020010115', '000013', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001001', '0', '001', '1', '自缴付首期房款之日起90天内缴付第二期房款', 0, 0.00, 0.00),
	('00100034', '0012020010115', '001001', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001002', '0', '001', '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0, 0.00, 0.00),
	('00100035', '0012020010115', '001002', NULL, 0, 90, '1', NULL, '000001006', '10', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000015', '0', '001', '1', '自缴付第三期房款之日起90天内缴付尾款', 0, 0.00, 0.00),
	('00100036', '0012020010116', '000001', NULL, 0, 7, '1', NULL, '000001001', '100', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100037', '0012020010117', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100038', '0012020010117', '000013', NULL, 0, 30, '1', NULL, '000001002', '70', 0, '2', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000014', '0', '001', '1', '自缴付首期房款之日起30天内办理按揭', 0, 0.00, 0.00),
	('00100039', '0012020010118', '000001', NULL, 0, 7, '1', NULL, '000001001', '30', 0, '1', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000013', '0', '001', '1', '自销售日期起7天内缴付首期房款', 0, 0.00, 0.00),
	('00100040', '0012020010118', '000013', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001001', '0', '001', '1', '自缴付首期房款之日起90天内缴付第二期房款', 0, 0.00, 0.00),
	('00100041', '0012020010118', '001001', NULL, 0, 90, '1', NULL, '000001006', '30', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '001002', '0', '001', '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0, 0.00, 0.00),
	('00100042', '0012020010118', '001002', NULL, 0, 90, '1', NULL, '000001006', '10', 0, '3', '2026-12-31 21:23:08', '00000000', 0, 0.000, '000015', '0', '001', '1', '自缴付第三期房款之日起90天内缴付尾款', 0, 0.00, 0.00);


--
-- Data for Name: tb_zl_fksjmb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_fksjmb VALUES
	(1, '签约', '000001', '001', '000001', 0, 7, '1', '000013', '000001001', '0', '100', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(2, '签约', '000001', '002', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(3, '签约', '000001', '002', '000013', 0, 30, '1', '000014', '000001002', '0', '70', 0, '2', 0.000, 0, '1', '自缴付首期房款之日起30天内办理按揭', 0.00, 0.00),
	(4, '签约', '000001', '003', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(5, '签约', '000001', '003', '000013', 0, 90, '1', '001001', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付首期房款之日起90天内缴付第二期房款', 0.00, 0.00),
	(6, '签约', '000001', '003', '001001', 0, 90, '1', '001002', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0.00, 0.00),
	(7, '签约', '000001', '003', '001002', 0, 90, '1', '000015', '000001006', '0', '10', 0, '3', 0.000, 0, '1', '自缴付第三期房款之日起90天内缴付尾款', 0.00, 0.00),
	(8, '预定', '000001', '001', '000001', 0, 7, '1', '000013', '000001001', '0', '100', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(9, '预定', '000001', '002', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(10, '预定', '000001', '002', '000013', 0, 30, '1', '000014', '000001002', '0', '70', 0, '2', 0.000, 0, '1', '自缴付首期房款之日起30天内办理按揭', 0.00, 0.00),
	(11, '预定', '000001', '003', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(12, '预定', '000001', '003', '000013', 0, 90, '1', '001001', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付首期房款之日起90天内缴付第二期房款', 0.00, 0.00),
	(13, '预定', '000001', '003', '001001', 0, 90, '1', '001002', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0.00, 0.00),
	(14, '预定', '000001', '003', '001002', 0, 90, '1', '000015', '000001006', '0', '10', 0, '3', 0.000, 0, '1', '自缴付第三期房款之日起90天内缴付尾款', 0.00, 0.00),
	(15, '预订', '000001', '001', '000001', 0, 7, '1', '000013', '000001001', '0', '100', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(16, '预订', '000001', '002', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(17, '预订', '000001', '002', '000013', 0, 30, '1', '000014', '000001002', '0', '70', 0, '2', 0.000, 0, '1', '自缴付首期房款之日起30天内办理按揭', 0.00, 0.00),
	(18, '预订', '000001', '003', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(19, '预订', '000001', '003', '000013', 0, 90, '1', '001001', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付首期房款之日起90天内缴付第二期房款', 0.00, 0.00),
	(20, '预订', '000001', '003', '001001', 0, 90, '1', '001002', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0.00, 0.00),
	(21, '预订', '000001', '003', '001002', 0, 90, '1', '000015', '000001006', '0', '10', 0, '3', 0.000, 0, '1', '自缴付第三期房款之日起90天内缴付尾款', 0.00, 0.00),
	(22, '签约', '000002', '001', '000001', 0, 7, '1', '000013', '000001001', '0', '100', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(23, '签约', '000002', '002', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(24, '签约', '000002', '002', '000013', 0, 30, '1', '000014', '000001002', '0', '70', 0, '2', 0.000, 0, '1', '自缴付首期房款之日起30天内办理按揭', 0.00, 0.00),
	(25, '签约', '000002', '003', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(26, '签约', '000002', '003', '000013', 0, 90, '1', '001001', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付首期房款之日起90天内缴付第二期房款', 0.00, 0.00),
	(27, '签约', '000002', '003', '001001', 0, 90, '1', '001002', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0.00, 0.00),
	(28, '签约', '000002', '003', '001002', 0, 90, '1', '000015', '000001006', '0', '10', 0, '3', 0.000, 0, '1', '自缴付第三期房款之日起90天内缴付尾款', 0.00, 0.00),
	(29, '预定', '000002', '001', '000001', 0, 7, '1', '000013', '000001001', '0', '100', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(30, '预定', '000002', '002', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(31, '预定', '000002', '002', '000013', 0, 30, '1', '000014', '000001002', '0', '70', 0, '2', 0.000, 0, '1', '自缴付首期房款之日起30天内办理按揭', 0.00, 0.00),
	(32, '预定', '000002', '003', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(33, '预定', '000002', '003', '000013', 0, 90, '1', '001001', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付首期房款之日起90天内缴付第二期房款', 0.00, 0.00),
	(34, '预定', '000002', '003', '001001', 0, 90, '1', '001002', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0.00, 0.00),
	(35, '预定', '000002', '003', '001002', 0, 90, '1', '000015', '000001006', '0', '10', 0, '3', 0.000, 0, '1', '自缴付第三期房款之日起90天内缴付尾款', 0.00, 0.00),
	(36, '预订', '000002', '001', '000001', 0, 7, '1', '000013', '000001001', '0', '100', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(37, '预订', '000002', '002', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(38, '预订', '000002', '002', '000013', 0, 30, '1', '000014', '000001002', '0', '70', 0, '2', 0.000, 0, '1', '自缴付首期房款之日起30天内办理按揭', 0.00, 0.00),
	(39, '预订', '000002', '003', '000001', 0, 7, '1', '000013', '000001001', '0', '30', 0, '1', 0.000, 0, '1', '自销售日期起7天内缴付首期房款', 0.00, 0.00),
	(40, '预订', '000002', '003', '000013', 0, 90, '1', '001001', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付首期房款之日起90天内缴付第二期房款', 0.00, 0.00),
	(41, '预订', '000002', '003', '001001', 0, 90, '1', '001002', '000001006', '0', '30', 0, '3', 0.000, 0, '1', '自缴付第二期房款之日起90天内缴付第三期房款', 0.00, 0.00),
	(42, '预订', '000002', '003', '001002', 0, 90, '1', '000015', '000001006', '0', '10', 0, '3', 0.000, 0, '1', '自缴付第三期房款之日起90天内缴付尾款', 0.00, 0.00);


--
-- Data for Name: tb_zl_ggxxb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_gslxb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_gslxb VALUES
	('001', '一次性付款', 0, 0, 1, '000'),
	('002', '按揭', 1, 0, 1, '000'),
	('003', '分期付款', 0, 0, 1, '000');


--
-- Data for Name: tb_zl_hxb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_hxb VALUES
	('000001', '001001', 'A', 'A户型', '001005', 25.300, 0.250049, 101.180, 101.180, 126.480, 126.480, '000001', 0, '2026-12-31 21:23:08', '00000000', '001', NULL, NULL),
	('000002', '001001', 'B', 'B户型', '001003', 17.720, 0.249929, 70.900, 70.900, 88.620, 88.620, '000001', 0, '2026-12-31 21:23:08', '00000000', '001', NULL, NULL),
	('000003', '001001', 'C', 'C户型', '001002', 14.470, 0.250000, 57.880, 57.880, 72.350, 72.350, '000001', 0, '2026-12-31 21:23:08', '00000000', '001', NULL, NULL),
	('000004', '001001', 'D', 'D户型', '001006', 28.640, 0.250000, 114.560, 114.560, 143.200, 143.200, '000001', 0, '2026-12-31 21:23:08', '00000000', '001', NULL, NULL),
	('000005', '001001', 'S', 'S商铺', '', 13.160, 0.250000, 52.640, 52.640, 65.800, 65.800, '000002', 0, '2026-12-31 21:23:08', '00000000', '001', NULL, NULL);


--
-- Data for Name: tb_zl_jgjlb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_khdab; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_khzhb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_qssjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_qssjb VALUES
	('000001', '销售日期', '', 1, 0, '00000000', '000'),
	('000002', '特定日期', '', 1, 0, '00000000', '000'),
	('000003', '交房', 'fdd_jfrq,fds_jfqdrq', 1, 0, '00000000', '000'),
	('000004', '竣工', 'fdd_jgrq,fds_jgrqdrq', 1, 0, '00000000', '000'),
	('000010', '缴付订金', '', 1, 0, '00000000', '000'),
	('000011', '缴付定金', '', 1, 0, '00000000', '000'),
	('000012', '签订正式合同', '', 1, 0, '00000000', '000'),
	('000013', '缴付首期房款', '', 1, 0, '00000000', '000'),
	('000014', '办理按揭', '', 1, 0, '00000000', '000'),
	('000015', '缴付尾款', '', 1, 0, '00000000', '000'),
	('001001', '缴付第二期房款', '', 1, 0, '00000000', '000'),
	('001002', '缴付第三期房款', '', 1, 0, '00000000', '000');


--
-- Data for Name: tb_zl_rzdjb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_tpzlb; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tb_zl_wylxb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_wylxb VALUES
	('000001', '住宅', 0.00, 0, 1, 0, '2026-12-31 21:23:08', '00000000', '000', 0.00, 0, 0.00, 0.00, 0.00),
	('000002', '商铺', 0.00, 0, 1, 0, '2026-12-31 21:23:08', '00000000', '000', 0.00, 0, 0.00, 0.00, 0.00);


--
-- Data for Name: tb_zl_xmb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_xmb VALUES
	('001001', 'XM01', '滨江花园', '城东', '滨江大道88号', NULL, NULL, NULL, '滨江置业有限公司', NULL, NULL, NULL, NULL, NULL, NULL, '001', 0, '2026-12-31 21:23:08', '00000000', '001', 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0');


--
-- Data for Name: tb_zl_yjfyb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_yjfyb VALUES
	('000001', '房款', 1, 0),
	('000002', '代收费用', 1, 0),
	('000003', '其他费用', 1, 0),
	('000004', '定金', 1, 0);


--
-- Data for Name: tb_zl_ysdjb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_ysdjb VALUES
	('001', '层面差价', 'fds_fchm', 1),
	('002', '楼层', 'fds_fclc', 1),
	('003', '朝向', 'fds_fjcx', 1),
	('004', '景观', 'fds_fjjg', 1),
	('005', '户型', 'fds_hxmc', 1),
	('006', '位置', 'fds_fjwz', 1),
	('007', '其它因素1', 'fds_qtys1', 1),
	('008', '其它因素2', 'fds_qtys2', 1),
	('009', '其它因素3', 'fds_qtys3', 1),
	('040', '附属设施', 'fds_fsmc', 1),
	('050', '其它面积', '', 0);


--
-- Data for Name: tb_zl_ztysb; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tb_zl_ztysb VALUES
	('0', '待售', 3960832, '○'),
	('1', '预留', 24752, '△'),
	('2', '预定', 11556885, '▲'),
	('3', '签约', 1842359, '●'),
	('4', '出租', 8417280, '◇'),
	('5', '保留', 10498160, '◆'),
	('6', '自用', 5263440, '■');


--
-- Data for Name: user_power; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Name: tb_cw_jdpz_fdn_xh_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_cw_jdpz_fdn_xh_seq', 1, false);


--
-- Name: tb_dx_dfxx_fdv_dfxxid_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_dx_dfxx_fdv_dfxxid_seq', 1, false);


--
-- Name: tb_dx_dxlb_fdi_dxlb_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_dx_dxlb_fdi_dxlb_seq', 1, false);


--
-- Name: tb_gy_errmsg_err_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_gy_errmsg_err_id_seq', 1, false);


--
-- Name: tb_gy_login_fdnsno_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_gy_login_fdnsno_seq', 1, false);


--
-- Name: tb_gy_zdxz_fdn_gjz_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_gy_zdxz_fdn_gjz_seq', 1, false);


--
-- Name: tb_zl_djysz_fdn_bm_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_zl_djysz_fdn_bm_seq', 1, false);


--
-- Name: tb_zl_fksjmb_fds_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tb_zl_fksjmb_fds_id_seq', 42, true);


--
-- Name: cyhopl_schema cyhopl_schema_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.cyhopl_schema
    ADD CONSTRAINT cyhopl_schema_pkey PRIMARY KEY (version);


--
-- Name: czqxb czqxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.czqxb
    ADD CONSTRAINT czqxb_pkey PRIMARY KEY (czybh, qx_id);


--
-- Name: mk_power mk_power_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.mk_power
    ADD CONSTRAINT mk_power_pkey PRIMARY KEY (user_id, mk_id);


--
-- Name: tb_cw_entrykm tb_cw_entrykm_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_entrykm
    ADD CONSTRAINT tb_cw_entrykm_pkey PRIMARY KEY (fds_ejfybm, fds_jsfs);


--
-- Name: tb_cw_jdpz tb_cw_jdpz_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_jdpz
    ADD CONSTRAINT tb_cw_jdpz_pkey PRIMARY KEY (fdn_xh);


--
-- Name: tb_cw_jkdcb tb_cw_jkdcb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_jkdcb
    ADD CONSTRAINT tb_cw_jkdcb_pkey PRIMARY KEY (fds_sklsh);


--
-- Name: tb_cw_jsmxb tb_cw_jsmxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_jsmxb
    ADD CONSTRAINT tb_cw_jsmxb_pkey PRIMARY KEY (fds_jsmxbm);


--
-- Name: tb_cw_sjglb tb_cw_sjglb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_sjglb
    ADD CONSTRAINT tb_cw_sjglb_pkey PRIMARY KEY (fds_lybm);


--
-- Name: tb_cw_skjksz tb_cw_skjksz_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_skjksz
    ADD CONSTRAINT tb_cw_skjksz_pkey PRIMARY KEY (fds_ywdbm);


--
-- Name: tb_cw_skmx tb_cw_skmx_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_skmx
    ADD CONSTRAINT tb_cw_skmx_pkey PRIMARY KEY (fds_skmxbm);


--
-- Name: tb_cw_skzd tb_cw_skzd_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_cw_skzd
    ADD CONSTRAINT tb_cw_skzd_pkey PRIMARY KEY (fds_sklsh);


--
-- Name: tb_dx_dfxx tb_dx_dfxx_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_dx_dfxx
    ADD CONSTRAINT tb_dx_dfxx_pkey PRIMARY KEY (fdv_dfxxid);


--
-- Name: tb_dx_dxlb tb_dx_dxlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_dx_dxlb
    ADD CONSTRAINT tb_dx_dxlb_pkey PRIMARY KEY (fdi_dxlb);


--
-- Name: tb_dx_yfxx tb_dx_yfxx_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_dx_yfxx
    ADD CONSTRAINT tb_dx_yfxx_pkey PRIMARY KEY (fdv_dfxxid);


--
-- Name: tb_fz_lpxxb tb_fz_lpxxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_fz_lpxxb
    ADD CONSTRAINT tb_fz_lpxxb_pkey PRIMARY KEY (fds_lpxxbm);


--
-- Name: tb_gg_mtda tb_gg_mtda_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gg_mtda
    ADD CONSTRAINT tb_gg_mtda_pkey PRIMARY KEY (fds_mtbm);


--
-- Name: tb_gy_bbmc tb_gy_bbmc_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_bbmc
    ADD CONSTRAINT tb_gy_bbmc_pkey PRIMARY KEY (fds_bbbm);


--
-- Name: tb_gy_bbqxb tb_gy_bbqxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_bbqxb
    ADD CONSTRAINT tb_gy_bbqxb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_gy_bmb tb_gy_bmb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_bmb
    ADD CONSTRAINT tb_gy_bmb_pkey PRIMARY KEY (fds_bmbm);


--
-- Name: tb_gy_czyb tb_gy_czyb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_czyb
    ADD CONSTRAINT tb_gy_czyb_pkey PRIMARY KEY (fds_czybm);


--
-- Name: tb_gy_errmsg tb_gy_errmsg_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_errmsg
    ADD CONSTRAINT tb_gy_errmsg_pkey PRIMARY KEY (err_id);


--
-- Name: tb_gy_gzt tb_gy_gzt_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_gzt
    ADD CONSTRAINT tb_gy_gzt_pkey PRIMARY KEY (user_id, mk_id);


--
-- Name: tb_gy_login tb_gy_login_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_login
    ADD CONSTRAINT tb_gy_login_pkey PRIMARY KEY (fdnsno);


--
-- Name: tb_gy_module tb_gy_module_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_module
    ADD CONSTRAINT tb_gy_module_pkey PRIMARY KEY (fds_mkid);


--
-- Name: tb_gy_power tb_gy_power_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_power
    ADD CONSTRAINT tb_gy_power_pkey PRIMARY KEY (fds_id);


--
-- Name: tb_gy_qhb tb_gy_qhb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_qhb
    ADD CONSTRAINT tb_gy_qhb_pkey PRIMARY KEY (fds_lx);


--
-- Name: tb_gy_tdmc tb_gy_tdmc_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_tdmc
    ADD CONSTRAINT tb_gy_tdmc_pkey PRIMARY KEY (fds_tdbm);


--
-- Name: tb_gy_tdyz tb_gy_tdyz_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_tdyz
    ADD CONSTRAINT tb_gy_tdyz_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_gy_xmsqb tb_gy_xmsqb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_xmsqb
    ADD CONSTRAINT tb_gy_xmsqb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_gy_xtcsb tb_gy_xtcsb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_xtcsb
    ADD CONSTRAINT tb_gy_xtcsb_pkey PRIMARY KEY (fds_ywdbm);


--
-- Name: tb_gy_xtzdb tb_gy_xtzdb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_xtzdb
    ADD CONSTRAINT tb_gy_xtzdb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_gy_xtzdwh tb_gy_xtzdwh_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_xtzdwh
    ADD CONSTRAINT tb_gy_xtzdwh_pkey PRIMARY KEY (fds_zdbm);


--
-- Name: tb_gy_zdxz tb_gy_zdxz_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_gy_zdxz
    ADD CONSTRAINT tb_gy_zdxz_pkey PRIMARY KEY (fdn_gjz);


--
-- Name: tb_kh_ajzlb tb_kh_ajzlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_ajzlb
    ADD CONSTRAINT tb_kh_ajzlb_pkey PRIMARY KEY (fds_zlbm);


--
-- Name: tb_kh_chhdb tb_kh_chhdb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_chhdb
    ADD CONSTRAINT tb_kh_chhdb_pkey PRIMARY KEY (fds_hdbm);


--
-- Name: tb_kh_cqblb tb_kh_cqblb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_cqblb
    ADD CONSTRAINT tb_kh_cqblb_pkey PRIMARY KEY (fds_xsdjh);


--
-- Name: tb_kh_gkfwb tb_kh_gkfwb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_gkfwb
    ADD CONSTRAINT tb_kh_gkfwb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_kh_gmyxb tb_kh_gmyxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_gmyxb
    ADD CONSTRAINT tb_kh_gmyxb_pkey PRIMARY KEY (fds_yxbm);


--
-- Name: tb_kh_hghdb tb_kh_hghdb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_hghdb
    ADD CONSTRAINT tb_kh_hghdb_pkey PRIMARY KEY (fds_hdbm);


--
-- Name: tb_kh_hyjfb tb_kh_hyjfb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_hyjfb
    ADD CONSTRAINT tb_kh_hyjfb_pkey PRIMARY KEY (fds_hybm, fds_xsdjh);


--
-- Name: tb_kh_hylxb tb_kh_hylxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_hylxb
    ADD CONSTRAINT tb_kh_hylxb_pkey PRIMARY KEY (fds_hylxbm);


--
-- Name: tb_kh_hylxzh tb_kh_hylxzh_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_hylxzh
    ADD CONSTRAINT tb_kh_hylxzh_pkey PRIMARY KEY (fds_djbm);


--
-- Name: tb_kh_jfhgb tb_kh_jfhgb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_jfhgb
    ADD CONSTRAINT tb_kh_jfhgb_pkey PRIMARY KEY (fds_hgbm);


--
-- Name: tb_kh_khwjb tb_kh_khwjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_khwjb
    ADD CONSTRAINT tb_kh_khwjb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_kh_khzlb tb_kh_khzlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_khzlb
    ADD CONSTRAINT tb_kh_khzlb_pkey PRIMARY KEY (fds_khbm);


--
-- Name: tb_kh_lxhdb tb_kh_lxhdb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_lxhdb
    ADD CONSTRAINT tb_kh_lxhdb_pkey PRIMARY KEY (fds_hdbm);


--
-- Name: tb_kh_qtlxr tb_kh_qtlxr_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_qtlxr
    ADD CONSTRAINT tb_kh_qtlxr_pkey PRIMARY KEY (fds_lxrbm);


--
-- Name: tb_kh_rhdjb tb_kh_rhdjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_rhdjb
    ADD CONSTRAINT tb_kh_rhdjb_pkey PRIMARY KEY (fds_hybm);


--
-- Name: tb_kh_wjdab tb_kh_wjdab_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_wjdab
    ADD CONSTRAINT tb_kh_wjdab_pkey PRIMARY KEY (fds_dabm);


--
-- Name: tb_kh_wjnrb tb_kh_wjnrb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_wjnrb
    ADD CONSTRAINT tb_kh_wjnrb_pkey PRIMARY KEY (fds_wtbm);


--
-- Name: tb_kh_wjzjb tb_kh_wjzjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_wjzjb
    ADD CONSTRAINT tb_kh_wjzjb_pkey PRIMARY KEY (fds_ztbm);


--
-- Name: tb_kh_xmzjb tb_kh_xmzjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_kh_xmzjb
    ADD CONSTRAINT tb_kh_xmzjb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_xs_fksjb tb_xs_fksjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_fksjb
    ADD CONSTRAINT tb_xs_fksjb_pkey PRIMARY KEY (fds_sjbm);


--
-- Name: tb_xs_htb tb_xs_htb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_htb
    ADD CONSTRAINT tb_xs_htb_pkey PRIMARY KEY (fds_xsdjh);


--
-- Name: tb_xs_htmb tb_xs_htmb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_htmb
    ADD CONSTRAINT tb_xs_htmb_pkey PRIMARY KEY (fds_mbbm);


--
-- Name: tb_xs_khgmb tb_xs_khgmb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_khgmb
    ADD CONSTRAINT tb_xs_khgmb_pkey PRIMARY KEY (fds_gmbm);


--
-- Name: tb_xs_lfmxb tb_xs_lfmxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_lfmxb
    ADD CONSTRAINT tb_xs_lfmxb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_xs_lfyxmxb tb_xs_lfyxmxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_lfyxmxb
    ADD CONSTRAINT tb_xs_lfyxmxb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_xs_rgxmb tb_xs_rgxmb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_rgxmb
    ADD CONSTRAINT tb_xs_rgxmb_pkey PRIMARY KEY (fds_rgxmbm);


--
-- Name: tb_xs_thfjlb tb_xs_thfjlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_thfjlb
    ADD CONSTRAINT tb_xs_thfjlb_pkey PRIMARY KEY (fds_xsdjh);


--
-- Name: tb_xs_xkb tb_xs_xkb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_xkb
    ADD CONSTRAINT tb_xs_xkb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_xs_xkbxs tb_xs_xkbxs_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_xkbxs
    ADD CONSTRAINT tb_xs_xkbxs_pkey PRIMARY KEY (fds_zdbm);


--
-- Name: tb_xs_xsdjb tb_xs_xsdjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_xsdjb
    ADD CONSTRAINT tb_xs_xsdjb_pkey PRIMARY KEY (fds_xsdjh);


--
-- Name: tb_xs_xsyfcb tb_xs_xsyfcb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_xsyfcb
    ADD CONSTRAINT tb_xs_xsyfcb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_xs_yydjb tb_xs_yydjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_yydjb
    ADD CONSTRAINT tb_xs_yydjb_pkey PRIMARY KEY (fds_yybm);


--
-- Name: tb_xs_zkkzb tb_xs_zkkzb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_xs_zkkzb
    ADD CONSTRAINT tb_xs_zkkzb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_zl_ckb tb_zl_ckb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_ckb
    ADD CONSTRAINT tb_zl_ckb_pkey PRIMARY KEY (fds_ckbm);


--
-- Name: tb_zl_cksqb tb_zl_cksqb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_cksqb
    ADD CONSTRAINT tb_zl_cksqb_pkey PRIMARY KEY (fds_sqbm);


--
-- Name: tb_zl_djfzb tb_zl_djfzb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_djfzb
    ADD CONSTRAINT tb_zl_djfzb_pkey PRIMARY KEY (fds_bm);


--
-- Name: tb_zl_djysz tb_zl_djysz_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_djysz
    ADD CONSTRAINT tb_zl_djysz_pkey PRIMARY KEY (fdn_bm);


--
-- Name: tb_zl_dlb tb_zl_dlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_dlb
    ADD CONSTRAINT tb_zl_dlb_pkey PRIMARY KEY (fds_dlbm);


--
-- Name: tb_zl_ejfyb tb_zl_ejfyb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_ejfyb
    ADD CONSTRAINT tb_zl_ejfyb_pkey PRIMARY KEY (fds_ejfybm);


--
-- Name: tb_zl_fczlb tb_zl_fczlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_fczlb
    ADD CONSTRAINT tb_zl_fczlb_pkey PRIMARY KEY (fds_fcbm);


--
-- Name: tb_zl_fhgzb tb_zl_fhgzb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_fhgzb
    ADD CONSTRAINT tb_zl_fhgzb_pkey PRIMARY KEY (fds_gzmc, fds_gzxh);


--
-- Name: tb_zl_fkfsb tb_zl_fkfsb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_fkfsb
    ADD CONSTRAINT tb_zl_fkfsb_pkey PRIMARY KEY (fds_fsbm);


--
-- Name: tb_zl_fksjb tb_zl_fksjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_fksjb
    ADD CONSTRAINT tb_zl_fksjb_pkey PRIMARY KEY (fds_sjbm);


--
-- Name: tb_zl_fksjmb tb_zl_fksjmb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_fksjmb
    ADD CONSTRAINT tb_zl_fksjmb_pkey PRIMARY KEY (fds_id);


--
-- Name: tb_zl_ggxxb tb_zl_ggxxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_ggxxb
    ADD CONSTRAINT tb_zl_ggxxb_pkey PRIMARY KEY (fds_ggbm);


--
-- Name: tb_zl_gslxb tb_zl_gslxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_gslxb
    ADD CONSTRAINT tb_zl_gslxb_pkey PRIMARY KEY (fds_gslx);


--
-- Name: tb_zl_hxb tb_zl_hxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_hxb
    ADD CONSTRAINT tb_zl_hxb_pkey PRIMARY KEY (fds_hxbm);


--
-- Name: tb_zl_jgjlb tb_zl_jgjlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_jgjlb
    ADD CONSTRAINT tb_zl_jgjlb_pkey PRIMARY KEY (fds_djbm);


--
-- Name: tb_zl_khdab tb_zl_khdab_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_khdab
    ADD CONSTRAINT tb_zl_khdab_pkey PRIMARY KEY (fds_khbm);


--
-- Name: tb_zl_khzhb tb_zl_khzhb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_khzhb
    ADD CONSTRAINT tb_zl_khzhb_pkey PRIMARY KEY (fds_zhbm);


--
-- Name: tb_zl_qssjb tb_zl_qssjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_qssjb
    ADD CONSTRAINT tb_zl_qssjb_pkey PRIMARY KEY (fds_qsbm);


--
-- Name: tb_zl_rzdjb tb_zl_rzdjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_rzdjb
    ADD CONSTRAINT tb_zl_rzdjb_pkey PRIMARY KEY (fds_khbm, fds_fcbm);


--
-- Name: tb_zl_tpzlb tb_zl_tpzlb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_tpzlb
    ADD CONSTRAINT tb_zl_tpzlb_pkey PRIMARY KEY (fds_tpbm);


--
-- Name: tb_zl_wylxb tb_zl_wylxb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_wylxb
    ADD CONSTRAINT tb_zl_wylxb_pkey PRIMARY KEY (fds_lxbm);


--
-- Name: tb_zl_xmb tb_zl_xmb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_xmb
    ADD CONSTRAINT tb_zl_xmb_pkey PRIMARY KEY (fds_xmbm);


--
-- Name: tb_zl_yjfyb tb_zl_yjfyb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_yjfyb
    ADD CONSTRAINT tb_zl_yjfyb_pkey PRIMARY KEY (fds_yjfybm);


--
-- Name: tb_zl_ysdjb tb_zl_ysdjb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_ysdjb
    ADD CONSTRAINT tb_zl_ysdjb_pkey PRIMARY KEY (fds_ysbm);


--
-- Name: tb_zl_ztysb tb_zl_ztysb_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tb_zl_ztysb
    ADD CONSTRAINT tb_zl_ztysb_pkey PRIMARY KEY (fds_fczt);


--
-- Name: user_power user_power_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_power
    ADD CONSTRAINT user_power_pkey PRIMARY KEY (user_id, gn_mk_id);


--
-- Name: cw_jsmxb_by_line; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_jsmxb_by_line ON public.tb_cw_jsmxb USING btree (fds_skmxbm);


--
-- Name: cw_jsmxb_by_receipt; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_jsmxb_by_receipt ON public.tb_cw_jsmxb USING btree (fds_sklsh);


--
-- Name: cw_jsmxb_by_transfer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_jsmxb_by_transfer ON public.tb_cw_jsmxb USING btree (fds_zrlsh);


--
-- Name: cw_sjglb_by_holder; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_sjglb_by_holder ON public.tb_cw_sjglb USING btree (fds_lyr);


--
-- Name: cw_sjglb_enabled_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX cw_sjglb_enabled_once ON public.tb_cw_sjglb USING btree (fds_lyr, fds_pjlx) WHERE ((fdb_qybs = 1) AND (fdb_scbs = 0));


--
-- Name: cw_skmx_by_receipt; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skmx_by_receipt ON public.tb_cw_skmx USING btree (fds_sklsh);


--
-- Name: cw_skmx_by_schedule_line; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skmx_by_schedule_line ON public.tb_cw_skmx USING btree (fds_sjbm);


--
-- Name: cw_skzd_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_by_customer ON public.tb_cw_skzd USING btree (fds_khbm);


--
-- Name: cw_skzd_by_date; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_by_date ON public.tb_cw_skzd USING btree (fdd_sfrq);


--
-- Name: cw_skzd_by_deal; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_by_deal ON public.tb_cw_skzd USING btree (fds_djbh);


--
-- Name: cw_skzd_by_number; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_by_number ON public.tb_cw_skzd USING btree (fds_sjh);


--
-- Name: cw_skzd_by_original; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_by_original ON public.tb_cw_skzd USING btree (fds_tflsh);


--
-- Name: cw_skzd_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_by_project ON public.tb_cw_skzd USING btree (fds_xmbm, fdd_sfrq);


--
-- Name: cw_skzd_number_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX cw_skzd_number_once ON public.tb_cw_skzd USING btree (fds_xmbm, fds_lx, fds_sjh) WHERE (((fds_sjzt)::text = '0'::text) AND ((fds_sjh)::text <> ''::text));


--
-- Name: cw_skzd_reversed_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX cw_skzd_reversed_once ON public.tb_cw_skzd USING btree (fds_tflsh) WHERE (((fds_sjzt)::text <> '0'::text) AND ((fds_tflsh)::text <> ''::text));


--
-- Name: cw_skzd_voids; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX cw_skzd_voids ON public.tb_cw_skzd USING btree (fds_tflsh) WHERE ((fds_sjzt)::text = '2'::text);


--
-- Name: dx_dfxx_by_submitter; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX dx_dfxx_by_submitter ON public.tb_dx_dfxx USING btree (fds_czybm);


--
-- Name: dx_dfxx_by_time; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX dx_dfxx_by_time ON public.tb_dx_dfxx USING btree (fdd_kssj);


--
-- Name: dx_yfxx_by_submitter; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX dx_yfxx_by_submitter ON public.tb_dx_yfxx USING btree (fds_czybm);


--
-- Name: dx_yfxx_by_time; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX dx_yfxx_by_time ON public.tb_dx_yfxx USING btree (fdd_fssj);


--
-- Name: fz_lpxxb_by_region; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX fz_lpxxb_by_region ON public.tb_fz_lpxxb USING btree (fds_lpqybm);


--
-- Name: gy_bbqxb_by_grantee; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_bbqxb_by_grantee ON public.tb_gy_bbqxb USING btree (fds_czybm, fds_bbbm);


--
-- Name: gy_bmb_by_place; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_bmb_by_place ON public.tb_gy_bmb USING btree (fds_fjbm);


--
-- Name: gy_czyb_by_department; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_czyb_by_department ON public.tb_gy_czyb USING btree (fds_bmbm);


--
-- Name: gy_czyb_by_group; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_czyb_by_group ON public.tb_gy_czyb USING btree (fds_gzzbm);


--
-- Name: gy_czyb_by_number; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_czyb_by_number ON public.tb_gy_czyb USING btree (fds_czybh);


--
-- Name: gy_login_by_operator; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_login_by_operator ON public.tb_gy_login USING btree (fdsczybh, fddenter);


--
-- Name: gy_login_by_time; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_login_by_time ON public.tb_gy_login USING btree (fddenter);


--
-- Name: gy_power_by_grantee; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_power_by_grantee ON public.tb_gy_power USING btree (fds_czybm, fds_mkid);


--
-- Name: gy_tdyz_by_form; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_tdyz_by_form ON public.tb_gy_tdyz USING btree (fds_tdbm);


--
-- Name: gy_xmsqb_by_grantee; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_xmsqb_by_grantee ON public.tb_gy_xmsqb USING btree (fds_czybm, fds_xmbm);


--
-- Name: gy_xmsqb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_xmsqb_by_project ON public.tb_gy_xmsqb USING btree (fds_xmbm);


--
-- Name: gy_xtzdwh_by_kind; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_xtzdwh_by_kind ON public.tb_gy_xtzdwh USING btree (fds_bm);


--
-- Name: gy_zdxz_by_report; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX gy_zdxz_by_report ON public.tb_gy_zdxz USING btree (fds_bbbm);


--
-- Name: kh_ajzlb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_ajzlb_by_project ON public.tb_kh_ajzlb USING btree (fds_xmbm);


--
-- Name: kh_ajzlb_by_sale; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_ajzlb_by_sale ON public.tb_kh_ajzlb USING btree (fds_xsdjh);


--
-- Name: kh_ajzlb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_ajzlb_by_unit ON public.tb_kh_ajzlb USING btree (fds_fcbm);


--
-- Name: kh_chhdb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_chhdb_by_project ON public.tb_kh_chhdb USING btree (fds_xmbm);


--
-- Name: kh_cqblb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_cqblb_by_project ON public.tb_kh_cqblb USING btree (fds_xmbm);


--
-- Name: kh_cqblb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_cqblb_by_unit ON public.tb_kh_cqblb USING btree (fds_fcbm);


--
-- Name: kh_gkfwb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_gkfwb_by_customer ON public.tb_kh_gkfwb USING btree (fds_khbm);


--
-- Name: kh_gkfwb_by_operator; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_gkfwb_by_operator ON public.tb_kh_gkfwb USING btree (fds_czybm);


--
-- Name: kh_gmyxb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_gmyxb_by_customer ON public.tb_kh_gmyxb USING btree (fds_khbm);


--
-- Name: kh_gmyxb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_gmyxb_by_project ON public.tb_kh_gmyxb USING btree (fds_xmbm);


--
-- Name: kh_gmyxb_by_reservation; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_gmyxb_by_reservation ON public.tb_kh_gmyxb USING btree (fds_yybm);


--
-- Name: kh_jfhgb_by_member; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_jfhgb_by_member ON public.tb_kh_jfhgb USING btree (fds_hybm);


--
-- Name: kh_jfhgb_by_offer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_jfhgb_by_offer ON public.tb_kh_jfhgb USING btree (fds_hdbm);


--
-- Name: kh_khwjb_by_answer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khwjb_by_answer ON public.tb_kh_khwjb USING btree (fds_dabm);


--
-- Name: kh_khwjb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khwjb_by_customer ON public.tb_kh_khwjb USING btree (fds_khbm, fds_ztbm);


--
-- Name: kh_khwjb_by_questionnaire; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khwjb_by_questionnaire ON public.tb_kh_khwjb USING btree (fds_ztbm);


--
-- Name: kh_khzlb_by_document; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_document ON public.tb_kh_khzlb USING btree (fds_zjh);


--
-- Name: kh_khzlb_by_event; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_event ON public.tb_kh_khzlb USING btree (fds_hdbm);


--
-- Name: kh_khzlb_by_initials; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_initials ON public.tb_kh_khzlb USING btree (fds_zjm);


--
-- Name: kh_khzlb_by_mobile; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_mobile ON public.tb_kh_khzlb USING btree (fds_sjhm);


--
-- Name: kh_khzlb_by_name; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_name ON public.tb_kh_khzlb USING btree (fds_khmc);


--
-- Name: kh_khzlb_by_number; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_number ON public.tb_kh_khzlb USING btree (fds_khbh);


--
-- Name: kh_khzlb_by_number_length; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_number_length ON public.tb_kh_khzlb USING btree (length((fds_khbh)::text));


--
-- Name: kh_khzlb_by_numeric_number; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_numeric_number ON public.tb_kh_khzlb USING btree ((("substring"((fds_khbh)::text, '^[0-9]+$'::text))::numeric)) WHERE (fdb_scbs = 0);


--
-- Name: kh_khzlb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_project ON public.tb_kh_khzlb USING btree (fds_xmbm, fds_zt);


--
-- Name: kh_khzlb_by_salesman; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_salesman ON public.tb_kh_khzlb USING btree (fds_ywy);


--
-- Name: kh_khzlb_by_telephone; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_khzlb_by_telephone ON public.tb_kh_khzlb USING btree (fds_lxdh);


--
-- Name: kh_khzlb_number_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX kh_khzlb_number_once ON public.tb_kh_khzlb USING btree (fds_khbh) WHERE ((fdb_scbs = 0) AND ((fds_khbh)::text <> ''::text));


--
-- Name: kh_lxhdb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_lxhdb_by_customer ON public.tb_kh_lxhdb USING btree (fds_khbm);


--
-- Name: kh_lxhdb_by_intention; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_lxhdb_by_intention ON public.tb_kh_lxhdb USING btree (fds_yxbm);


--
-- Name: kh_lxhdb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_lxhdb_by_project ON public.tb_kh_lxhdb USING btree (fds_xmbm);


--
-- Name: kh_lxhdb_by_salesman; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_lxhdb_by_salesman ON public.tb_kh_lxhdb USING btree (fds_czybm);


--
-- Name: kh_qtlxr_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_qtlxr_by_customer ON public.tb_kh_qtlxr USING btree (fds_khbm);


--
-- Name: kh_rhdjb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_rhdjb_by_customer ON public.tb_kh_rhdjb USING btree (fds_khbm);


--
-- Name: kh_rhdjb_by_type; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_rhdjb_by_type ON public.tb_kh_rhdjb USING btree (fds_hylxbm);


--
-- Name: kh_rhdjb_card_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX kh_rhdjb_card_once ON public.tb_kh_rhdjb USING btree (fdn_hykh) WHERE ((fdb_scbs = 0) AND ((fdn_hykh)::text <> ''::text));


--
-- Name: kh_rhdjb_member_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX kh_rhdjb_member_once ON public.tb_kh_rhdjb USING btree (fds_khbm) WHERE ((fdb_scbs = 0) AND ((fds_hyzt)::text = '0'::text) AND ((fds_khbm)::text <> ''::text));


--
-- Name: kh_wjdab_by_question; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_wjdab_by_question ON public.tb_kh_wjdab USING btree (fds_wtbm);


--
-- Name: kh_wjdab_by_questionnaire; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_wjdab_by_questionnaire ON public.tb_kh_wjdab USING btree (fds_ztbm);


--
-- Name: kh_wjnrb_by_questionnaire; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_wjnrb_by_questionnaire ON public.tb_kh_wjnrb USING btree (fds_ztbm);


--
-- Name: kh_wjzjb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_wjzjb_by_project ON public.tb_kh_wjzjb USING btree (fds_xmbm);


--
-- Name: kh_xmzjb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX kh_xmzjb_by_customer ON public.tb_kh_xmzjb USING btree (fds_khbm);


--
-- Name: xs_fksjb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_by_customer ON public.tb_xs_fksjb USING btree (fds_khbm);


--
-- Name: xs_fksjb_by_deal; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_by_deal ON public.tb_xs_fksjb USING btree (fds_djbh);


--
-- Name: xs_fksjb_by_event; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_by_event ON public.tb_xs_fksjb USING btree (fds_fksjbm);


--
-- Name: xs_fksjb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_by_project ON public.tb_xs_fksjb USING btree (fds_xmbm, fdd_ysrq);


--
-- Name: xs_fksjb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_by_unit ON public.tb_xs_fksjb USING btree (fds_fcbm);


--
-- Name: xs_fksjb_to_sign; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_to_sign ON public.tb_xs_fksjb USING btree (fds_sjzy, fdd_ysrq) WHERE ((fds_sjzy)::text = '签订正式合同'::text);


--
-- Name: xs_fksjb_unpaid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_fksjb_unpaid ON public.tb_xs_fksjb USING btree (fdd_ysrq) WHERE (fdn_sqje > (0)::numeric);


--
-- Name: xs_htmb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_htmb_by_project ON public.tb_xs_htmb USING btree (fds_xmbm, fds_wylx);


--
-- Name: xs_khgmb_by_deal; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_khgmb_by_deal ON public.tb_xs_khgmb USING btree (fds_sjbm);


--
-- Name: xs_lfmxb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfmxb_by_customer ON public.tb_xs_lfmxb USING btree (fds_khbm);


--
-- Name: xs_lfmxb_by_date; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfmxb_by_date ON public.tb_xs_lfmxb USING btree (fdd_jdrq);


--
-- Name: xs_lfmxb_by_event; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfmxb_by_event ON public.tb_xs_lfmxb USING btree (fds_ggbm);


--
-- Name: xs_lfmxb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfmxb_by_project ON public.tb_xs_lfmxb USING btree (fds_xmbm, fdd_jdrq);


--
-- Name: xs_lfmxb_by_receptionist; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfmxb_by_receptionist ON public.tb_xs_lfmxb USING btree (fds_jdr);


--
-- Name: xs_lfyxmxb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfyxmxb_by_customer ON public.tb_xs_lfyxmxb USING btree (fds_khbm);


--
-- Name: xs_lfyxmxb_by_intention; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfyxmxb_by_intention ON public.tb_xs_lfyxmxb USING btree (fds_yxbm);


--
-- Name: xs_lfyxmxb_by_reservation; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfyxmxb_by_reservation ON public.tb_xs_lfyxmxb USING btree (fds_yybm);


--
-- Name: xs_lfyxmxb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_lfyxmxb_by_unit ON public.tb_xs_lfyxmxb USING btree (fds_fcbm);


--
-- Name: xs_rgxmb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_rgxmb_by_project ON public.tb_xs_rgxmb USING btree (fds_xmbm);


--
-- Name: xs_thfjlb_by_kind; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_thfjlb_by_kind ON public.tb_xs_thfjlb USING btree (fds_lx, fdd_thfrq);


--
-- Name: xs_thfjlb_by_new_sale; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_thfjlb_by_new_sale ON public.tb_xs_thfjlb USING btree (fds_hhxsdjh);


--
-- Name: xs_xkb_by_building; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xkb_by_building ON public.tb_xs_xkb USING btree (fds_dlbm);


--
-- Name: xs_xkb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xkb_by_project ON public.tb_xs_xkb USING btree (fds_xmbm);


--
-- Name: xs_xsdjb_by_contract; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_contract ON public.tb_xs_xsdjb USING btree (fds_hth);


--
-- Name: xs_xsdjb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_customer ON public.tb_xs_xsdjb USING btree (fds_khbm);


--
-- Name: xs_xsdjb_by_date; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_date ON public.tb_xs_xsdjb USING btree (fdd_xsrq);


--
-- Name: xs_xsdjb_by_method; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_method ON public.tb_xs_xsdjb USING btree (fds_fsbm);


--
-- Name: xs_xsdjb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_project ON public.tb_xs_xsdjb USING btree (fds_xmbm, fdd_xsrq);


--
-- Name: xs_xsdjb_by_project_and_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_project_and_unit ON public.tb_xs_xsdjb USING btree (fds_xmbm, fds_fcbm) WHERE (fds_fcbm IS NOT NULL);


--
-- Name: xs_xsdjb_by_reservation; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_reservation ON public.tb_xs_xsdjb USING btree (fds_yybm);


--
-- Name: xs_xsdjb_by_salesman; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_salesman ON public.tb_xs_xsdjb USING btree (fds_xsybm);


--
-- Name: xs_xsdjb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsdjb_by_unit ON public.tb_xs_xsdjb USING btree (fds_fcbm);


--
-- Name: xs_xsdjb_unit_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX xs_xsdjb_unit_once ON public.tb_xs_xsdjb USING btree (fds_fcbm) WHERE ((fdb_scbs = 0) AND ((fds_xszt)::text <> '1'::text) AND ((fds_fcbm)::text <> ''::text));


--
-- Name: xs_xsyfcb_by_deal; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsyfcb_by_deal ON public.tb_xs_xsyfcb USING btree (fds_sjbm);


--
-- Name: xs_xsyfcb_by_salesman; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_xsyfcb_by_salesman ON public.tb_xs_xsyfcb USING btree (fds_xsybm);


--
-- Name: xs_yydjb_by_customer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_yydjb_by_customer ON public.tb_xs_yydjb USING btree (fds_khbm);


--
-- Name: xs_yydjb_by_date; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_yydjb_by_date ON public.tb_xs_yydjb USING btree (fdd_yyrq);


--
-- Name: xs_yydjb_by_item; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_yydjb_by_item ON public.tb_xs_yydjb USING btree (fds_rgxmbm, fds_yybh);


--
-- Name: xs_yydjb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_yydjb_by_project ON public.tb_xs_yydjb USING btree (fds_xmbm, fdd_yyrq);


--
-- Name: xs_yydjb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_yydjb_by_unit ON public.tb_xs_yydjb USING btree (fds_fcbm);


--
-- Name: xs_zkkzb_by_operator; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX xs_zkkzb_by_operator ON public.tb_xs_zkkzb USING btree (fds_czybm);


--
-- Name: zl_cksqb_by_operator; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_cksqb_by_operator ON public.tb_zl_cksqb USING btree (fds_czybm);


--
-- Name: zl_djfzb_by_building; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_djfzb_by_building ON public.tb_zl_djfzb USING btree (fds_dlbm, fds_fabm);


--
-- Name: zl_djfzb_by_group; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_djfzb_by_group ON public.tb_zl_djfzb USING btree (fds_fzbm);


--
-- Name: zl_djysz_by_building; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_djysz_by_building ON public.tb_zl_djysz USING btree (fds_dlbm);


--
-- Name: zl_djysz_by_group; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_djysz_by_group ON public.tb_zl_djysz USING btree (fds_fzbm, fds_dlbm, fds_ysbm);


--
-- Name: zl_dlb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_dlb_by_project ON public.tb_zl_dlb USING btree (fds_xmbm);


--
-- Name: zl_dlb_in_order; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_dlb_in_order ON public.tb_zl_dlb USING btree (fdb_scbs, fds_dldh, fds_dlbm, fds_xmbm, fds_dlmc);


--
-- Name: zl_fczlb_by_building; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_building ON public.tb_zl_fczlb USING btree (fds_dlbm, fdn_dypx, fdn_lcpx, fdn_fhpx);


--
-- Name: zl_fczlb_by_building_and_kind; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_building_and_kind ON public.tb_zl_fczlb USING btree (fds_dlbm, fds_wylx, fdb_scbs);


--
-- Name: zl_fczlb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_project ON public.tb_zl_fczlb USING btree (fds_xmbm, fds_fczt);


--
-- Name: zl_fczlb_by_room; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_room ON public.tb_zl_fczlb USING btree (fds_fjh);


--
-- Name: zl_fczlb_by_room_end; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_room_end ON public.tb_zl_fczlb USING btree (reverse(lower((fds_fjh)::text)));


--
-- Name: zl_fczlb_by_sale; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_sale ON public.tb_zl_fczlb USING btree (fds_xsdjh);


--
-- Name: zl_fczlb_by_type; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_by_type ON public.tb_zl_fczlb USING btree (fds_hxbm);


--
-- Name: zl_fczlb_kinds_of_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fczlb_kinds_of_project ON public.tb_zl_fczlb USING btree (fds_xmbm, fdb_scbs, fds_wylx);


--
-- Name: zl_fczlb_room_once; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX zl_fczlb_room_once ON public.tb_zl_fczlb USING btree (fds_xmbm, fds_fjh) WHERE ((fdb_scbs = 0) AND ((fds_fjh)::text <> ''::text));


--
-- Name: zl_fkfsb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fkfsb_by_project ON public.tb_zl_fkfsb USING btree (fds_xmbm, fds_lxbm);


--
-- Name: zl_fksjb_by_method; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_fksjb_by_method ON public.tb_zl_fksjb USING btree (fds_fsbm);


--
-- Name: zl_ggxxb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_ggxxb_by_project ON public.tb_zl_ggxxb USING btree (fds_xmbm);


--
-- Name: zl_hxb_by_project; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_hxb_by_project ON public.tb_zl_hxb USING btree (fds_xmbm);


--
-- Name: zl_jgjlb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_jgjlb_by_unit ON public.tb_zl_jgjlb USING btree (fds_fcbm);


--
-- Name: zl_khzhb_by_resident; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_khzhb_by_resident ON public.tb_zl_khzhb USING btree (fds_khbm);


--
-- Name: zl_rzdjb_by_unit; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_rzdjb_by_unit ON public.tb_zl_rzdjb USING btree (fds_fcbm);


--
-- Name: zl_tpzlb_by_owner; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_tpzlb_by_owner ON public.tb_zl_tpzlb USING btree (fds_tplx, fds_bm);


--
-- Name: zl_xmb_by_place; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX zl_xmb_by_place ON public.tb_zl_xmb USING btree (fds_fjbm);


--
-- Name: mk_power r0000_mk_power_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_mk_power_defaults BEFORE INSERT OR UPDATE ON public.mk_power FOR EACH ROW WHEN ((new.fdb_gzbs IS NULL)) EXECUTE FUNCTION public.mk_power_defaults();


--
-- Name: tb_cw_jdpz r0000_tb_cw_jdpz_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_cw_jdpz_defaults BEFORE INSERT OR UPDATE ON public.tb_cw_jdpz FOR EACH ROW WHEN ((new.fdn_xh IS NULL)) EXECUTE FUNCTION public.tb_cw_jdpz_defaults();


--
-- Name: tb_cw_jsmxb r0000_tb_cw_jsmxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_cw_jsmxb_defaults BEFORE INSERT OR UPDATE ON public.tb_cw_jsmxb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_cw_jsmxb_defaults();


--
-- Name: tb_cw_sjglb r0000_tb_cw_sjglb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_cw_sjglb_defaults BEFORE INSERT OR UPDATE ON public.tb_cw_sjglb FOR EACH ROW WHEN (((new.fdb_lylx IS NULL) OR (new.fdb_qybs IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_cw_sjglb_defaults();


--
-- Name: tb_cw_skzd r0000_tb_cw_skzd_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_cw_skzd_defaults BEFORE INSERT OR UPDATE ON public.tb_cw_skzd FOR EACH ROW WHEN (((new.fds_hth IS NULL) OR (new.fds_sjzt IS NULL) OR (new.fds_tflsh IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_cw_skzd_defaults();


--
-- Name: tb_dx_dfxx r0000_tb_dx_dfxx_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_dx_dfxx_defaults BEFORE INSERT OR UPDATE ON public.tb_dx_dfxx FOR EACH ROW WHEN (((new.fdv_dfxxid IS NULL) OR (new.fdb_yfcs IS NULL) OR (new.fdb_dsfs IS NULL))) EXECUTE FUNCTION public.tb_dx_dfxx_defaults();


--
-- Name: tb_dx_dxlb r0000_tb_dx_dxlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_dx_dxlb_defaults BEFORE INSERT OR UPDATE ON public.tb_dx_dxlb FOR EACH ROW WHEN (((new.fdi_dxlb IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_dx_dxlb_defaults();


--
-- Name: tb_dx_yfxx r0000_tb_dx_yfxx_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_dx_yfxx_defaults BEFORE INSERT OR UPDATE ON public.tb_dx_yfxx FOR EACH ROW WHEN (((new.fdb_yfcs IS NULL) OR (new.fdb_dsfs IS NULL))) EXECUTE FUNCTION public.tb_dx_yfxx_defaults();


--
-- Name: tb_fz_lpxxb r0000_tb_fz_lpxxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_fz_lpxxb_defaults BEFORE INSERT OR UPDATE ON public.tb_fz_lpxxb FOR EACH ROW WHEN (((new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_fz_lpxxb_defaults();


--
-- Name: tb_gy_bbmc r0000_tb_gy_bbmc_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_bbmc_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_bbmc FOR EACH ROW WHEN (((new.fdn_dyfx IS NULL) OR (new.fdn_dysz IS NULL))) EXECUTE FUNCTION public.tb_gy_bbmc_defaults();


--
-- Name: tb_gy_bmb r0000_tb_gy_bmb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_bmb_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_bmb FOR EACH ROW WHEN (((new.fdb_csbs IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_gy_bmb_defaults();


--
-- Name: tb_gy_czyb r0000_tb_gy_czyb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_czyb_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_czyb FOR EACH ROW WHEN (((new.fdb_gzz IS NULL) OR (new.fdb_xsy IS NULL) OR (new.fdb_ztbz IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdb_czy IS NULL) OR (new.fdb_ckqx IS NULL) OR (new.fdb_ckts IS NULL) OR (new.fdb_zkqx IS NULL))) EXECUTE FUNCTION public.tb_gy_czyb_defaults();


--
-- Name: tb_gy_errmsg r0000_tb_gy_errmsg_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_errmsg_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_errmsg FOR EACH ROW WHEN (((new.err_id IS NULL) OR (new.err_cnt IS NULL))) EXECUTE FUNCTION public.tb_gy_errmsg_defaults();


--
-- Name: tb_gy_login r0000_tb_gy_login_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_login_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_login FOR EACH ROW WHEN ((new.fdnsno IS NULL)) EXECUTE FUNCTION public.tb_gy_login_defaults();


--
-- Name: tb_gy_module r0000_tb_gy_module_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_module_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_module FOR EACH ROW WHEN ((new.fdb_child IS NULL)) EXECUTE FUNCTION public.tb_gy_module_defaults();


--
-- Name: tb_gy_power r0000_tb_gy_power_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_power_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_power FOR EACH ROW WHEN ((new.fdb_power IS NULL)) EXECUTE FUNCTION public.tb_gy_power_defaults();


--
-- Name: tb_gy_qhb r0000_tb_gy_qhb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_qhb_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_qhb FOR EACH ROW WHEN ((new.fdn_lsh IS NULL)) EXECUTE FUNCTION public.tb_gy_qhb_defaults();


--
-- Name: tb_gy_tdmc r0000_tb_gy_tdmc_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_tdmc_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_tdmc FOR EACH ROW WHEN (((new.fdb_dylx IS NULL) OR (new.fdb_dyfs IS NULL) OR (new.fdn_dyfx IS NULL) OR (new.fdn_dysz IS NULL))) EXECUTE FUNCTION public.tb_gy_tdmc_defaults();


--
-- Name: tb_gy_tdyz r0000_tb_gy_tdyz_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_tdyz_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_tdyz FOR EACH ROW WHEN ((new.fdb_dylx IS NULL)) EXECUTE FUNCTION public.tb_gy_tdyz_defaults();


--
-- Name: tb_gy_xmsqb r0000_tb_gy_xmsqb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_xmsqb_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_xmsqb FOR EACH ROW WHEN (((new.fdb_ssxm IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_gy_xmsqb_defaults();


--
-- Name: tb_gy_xtcsb r0000_tb_gy_xtcsb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_xtcsb_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_xtcsb FOR EACH ROW WHEN (((new.fdb_ckts IS NULL) OR (new.fdb_zljlx IS NULL))) EXECUTE FUNCTION public.tb_gy_xtcsb_defaults();


--
-- Name: tb_gy_xtzdwh r0000_tb_gy_xtzdwh_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_xtzdwh_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_xtzdwh FOR EACH ROW WHEN (((new.fdb_csbs IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdn_fwq IS NULL))) EXECUTE FUNCTION public.tb_gy_xtzdwh_defaults();


--
-- Name: tb_gy_zdxz r0000_tb_gy_zdxz_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_gy_zdxz_defaults BEFORE INSERT OR UPDATE ON public.tb_gy_zdxz FOR EACH ROW WHEN (((new.fdn_gjz IS NULL) OR (new.fdb_xs IS NULL))) EXECUTE FUNCTION public.tb_gy_zdxz_defaults();


--
-- Name: tb_kh_ajzlb r0000_tb_kh_ajzlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_ajzlb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_ajzlb FOR EACH ROW WHEN (((new.fdb_btbs IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_kh_ajzlb_defaults();


--
-- Name: tb_kh_chhdb r0000_tb_kh_chhdb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_chhdb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_chhdb FOR EACH ROW WHEN (((new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_kh_chhdb_defaults();


--
-- Name: tb_kh_cqblb r0000_tb_kh_cqblb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_cqblb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_cqblb FOR EACH ROW WHEN (((new.fdb_blbs IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_kh_cqblb_defaults();


--
-- Name: tb_kh_gmyxb r0000_tb_kh_gmyxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_gmyxb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_gmyxb FOR EACH ROW WHEN ((new.fdb_scbs IS NULL)) EXECUTE FUNCTION public.tb_kh_gmyxb_defaults();


--
-- Name: tb_kh_hghdb r0000_tb_kh_hghdb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_hghdb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_hghdb FOR EACH ROW WHEN (((new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_kh_hghdb_defaults();


--
-- Name: tb_kh_hylxb r0000_tb_kh_hylxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_hylxb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_hylxb FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdn_tybs IS NULL))) EXECUTE FUNCTION public.tb_kh_hylxb_defaults();


--
-- Name: tb_kh_jfhgb r0000_tb_kh_jfhgb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_jfhgb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_jfhgb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_kh_jfhgb_defaults();


--
-- Name: tb_kh_khwjb r0000_tb_kh_khwjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_khwjb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_khwjb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_kh_khwjb_defaults();


--
-- Name: tb_kh_khzlb r0000_tb_kh_khzlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_khzlb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_khzlb FOR EACH ROW WHEN (((new.fdb_khxb IS NULL) OR (new.fdb_gkbz IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdb_lskh IS NULL))) EXECUTE FUNCTION public.tb_kh_khzlb_defaults();


--
-- Name: tb_kh_lxhdb r0000_tb_kh_lxhdb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_lxhdb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_lxhdb FOR EACH ROW WHEN (((new.fdb_wcbz IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_kh_lxhdb_defaults();


--
-- Name: tb_kh_qtlxr r0000_tb_kh_qtlxr_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_qtlxr_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_qtlxr FOR EACH ROW WHEN ((new.fdb_scbs IS NULL)) EXECUTE FUNCTION public.tb_kh_qtlxr_defaults();


--
-- Name: tb_kh_rhdjb r0000_tb_kh_rhdjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_rhdjb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_rhdjb FOR EACH ROW WHEN (((new.fds_hyzt IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fds_srsj IS NULL) OR (new.fdn_hyjf IS NULL))) EXECUTE FUNCTION public.tb_kh_rhdjb_defaults();


--
-- Name: tb_kh_wjdab r0000_tb_kh_wjdab_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_wjdab_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_wjdab FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_kh_wjdab_defaults();


--
-- Name: tb_kh_wjnrb r0000_tb_kh_wjnrb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_wjnrb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_wjnrb FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_kh_wjnrb_defaults();


--
-- Name: tb_kh_wjzjb r0000_tb_kh_wjzjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_wjzjb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_wjzjb FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_kh_wjzjb_defaults();


--
-- Name: tb_kh_xmzjb r0000_tb_kh_xmzjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_kh_xmzjb_defaults BEFORE INSERT OR UPDATE ON public.tb_kh_xmzjb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_kh_xmzjb_defaults();


--
-- Name: tb_xs_fksjb r0000_tb_xs_fksjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_fksjb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_fksjb FOR EACH ROW WHEN (((new.fdn_ysje IS NULL) OR (new.fdn_yfje IS NULL) OR (new.fdn_sqje IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_xs_fksjb_defaults();


--
-- Name: tb_xs_htb r0000_tb_xs_htb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_htb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_htb FOR EACH ROW WHEN (((new.fdb_ht01 IS NULL) OR (new.fdb_ht02 IS NULL) OR (new.fdb_ht03 IS NULL) OR (new.fdb_ht04 IS NULL) OR (new.fdb_ht05 IS NULL) OR (new.fdb_ht06 IS NULL) OR (new.fdb_ht07 IS NULL) OR (new.fdb_ht08 IS NULL) OR (new.fdb_ht09 IS NULL) OR (new.fdb_ht10 IS NULL) OR (new.fdb_ht11 IS NULL) OR (new.fdb_ht12 IS NULL) OR (new.fdb_ht13 IS NULL) OR (new.fdb_ht14 IS NULL) OR (new.fdb_ht15 IS NULL))) EXECUTE FUNCTION public.tb_xs_htb_defaults();


--
-- Name: tb_xs_htmb r0000_tb_xs_htmb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_htmb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_htmb FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdb_zd001 IS NULL) OR (new.fdb_zd002 IS NULL) OR (new.fdb_zd003 IS NULL) OR (new.fdb_zd004 IS NULL) OR (new.fdb_zd005 IS NULL) OR (new.fdb_zd006 IS NULL) OR (new.fdb_zd007 IS NULL) OR (new.fdb_zd008 IS NULL) OR (new.fdb_zd009 IS NULL) OR (new.fdb_zd010 IS NULL) OR (new.fdb_zd011 IS NULL) OR (new.fdb_zd012 IS NULL) OR (new.fdb_zd013 IS NULL) OR (new.fdb_zd014 IS NULL) OR (new.fdb_zd015 IS NULL) OR (new.fdb_zd016 IS NULL) OR (new.fdb_zd017 IS NULL) OR (new.fdb_zd018 IS NULL) OR (new.fdb_zd019 IS NULL) OR (new.fdb_zd020 IS NULL) OR (new.fdb_zd021 IS NULL) OR (new.fdb_zd022 IS NULL) OR (new.fdb_zd023 IS NULL) OR (new.fdb_zd024 IS NULL) OR (new.fdb_zd025 IS NULL))) EXECUTE FUNCTION public.tb_xs_htmb_defaults();


--
-- Name: tb_xs_khgmb r0000_tb_xs_khgmb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_khgmb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_khgmb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_xs_khgmb_defaults();


--
-- Name: tb_xs_rgxmb r0000_tb_xs_rgxmb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_rgxmb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_rgxmb FOR EACH ROW WHEN (((new.fdb_xmlx IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_xs_rgxmb_defaults();


--
-- Name: tb_xs_thfjlb r0000_tb_xs_thfjlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_thfjlb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_thfjlb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_xs_thfjlb_defaults();


--
-- Name: tb_xs_xkb r0000_tb_xs_xkb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_xkb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_xkb FOR EACH ROW WHEN ((new.fdb_sfxs IS NULL)) EXECUTE FUNCTION public.tb_xs_xkb_defaults();


--
-- Name: tb_xs_xkbxs r0000_tb_xs_xkbxs_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_xkbxs_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_xkbxs FOR EACH ROW WHEN ((new.fdb_xsbz IS NULL)) EXECUTE FUNCTION public.tb_xs_xkbxs_defaults();


--
-- Name: tb_xs_xsdjb r0000_tb_xs_xsdjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_xsdjb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fds_yybm IS NULL) OR (new.fds_xszt IS NULL) OR (new.fds_hth IS NULL) OR (new.fdb_shbz IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_xs_xsdjb_defaults();


--
-- Name: tb_xs_xsyfcb r0000_tb_xs_xsyfcb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_xsyfcb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_xsyfcb FOR EACH ROW WHEN ((new.fdb_tcbs IS NULL)) EXECUTE FUNCTION public.tb_xs_xsyfcb_defaults();


--
-- Name: tb_xs_yydjb r0000_tb_xs_yydjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_yydjb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_yydjb FOR EACH ROW WHEN (((new.fds_yyzt IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_xs_yydjb_defaults();


--
-- Name: tb_xs_zkkzb r0000_tb_xs_zkkzb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_xs_zkkzb_defaults BEFORE INSERT OR UPDATE ON public.tb_xs_zkkzb FOR EACH ROW WHEN ((new.fdb_edit IS NULL)) EXECUTE FUNCTION public.tb_xs_zkkzb_defaults();


--
-- Name: tb_zl_ckb r0000_tb_zl_ckb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_ckb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_ckb FOR EACH ROW WHEN ((new.fdb_scbs IS NULL)) EXECUTE FUNCTION public.tb_zl_ckb_defaults();


--
-- Name: tb_zl_djysz r0000_tb_zl_djysz_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_djysz_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_djysz FOR EACH ROW WHEN ((new.fdn_bm IS NULL)) EXECUTE FUNCTION public.tb_zl_djysz_defaults();


--
-- Name: tb_zl_dlb r0000_tb_zl_dlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_dlb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_dlb FOR EACH ROW WHEN (((new.fdb_tpbz IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_zl_dlb_defaults();


--
-- Name: tb_zl_ejfyb r0000_tb_zl_ejfyb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_ejfyb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_ejfyb FOR EACH ROW WHEN (((new.fdb_skbs IS NULL) OR (new.fdb_csbs IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdn_zlj IS NULL) OR (new.fdn_px IS NULL) OR (new.fdb_tcbs IS NULL) OR (new.fdn_tcbl IS NULL))) EXECUTE FUNCTION public.tb_zl_ejfyb_defaults();


--
-- Name: tb_zl_fczlb r0000_tb_zl_fczlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_fczlb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_fczlb FOR EACH ROW WHEN (((new.fdn_dypx IS NULL) OR (new.fdn_lcpx IS NULL) OR (new.fdn_fhpx IS NULL) OR (new.fdn_tnmj IS NULL) OR (new.fdn_gtmj IS NULL) OR (new.fdn_gtxs IS NULL) OR (new.fdn_symj IS NULL) OR (new.fdn_jzmj IS NULL) OR (new.fdn_xsmj IS NULL) OR (new.fdn_cqmj IS NULL) OR (new.fdn_fsmj IS NULL) OR (new.fdn_fscqmj IS NULL) OR (new.fdn_djdj IS NULL) OR (new.fdn_djzj IS NULL) OR (new.fdn_mjdj IS NULL) OR (new.fdn_mjzj IS NULL) OR (new.fdn_fsdjdj IS NULL) OR (new.fdn_fsdjzj IS NULL) OR (new.fdn_fsmjdj IS NULL) OR (new.fdn_fsmjzj IS NULL) OR (new.fds_fczt IS NULL) OR (new.fds_ffzt IS NULL) OR (new.fds_xsdjh IS NULL) OR (new.fdn_tcbl IS NULL) OR (new.fdn_fjtcbl IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_zl_fczlb_defaults();


--
-- Name: tb_zl_fhgzb r0000_tb_zl_fhgzb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_fhgzb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_fhgzb FOR EACH ROW WHEN (((new.fdb_pxbs IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_zl_fhgzb_defaults();


--
-- Name: tb_zl_fkfsb r0000_tb_zl_fkfsb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_fkfsb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_fkfsb FOR EACH ROW WHEN (((new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_zl_fkfsb_defaults();


--
-- Name: tb_zl_fksjb r0000_tb_zl_fksjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_fksjb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_fksjb FOR EACH ROW WHEN (((new.fdb_scfs IS NULL) OR (new.fdb_nbaj IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_zl_fksjb_defaults();


--
-- Name: tb_zl_fksjmb r0000_tb_zl_fksjmb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_fksjmb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_fksjmb FOR EACH ROW WHEN (((new.fds_id IS NULL) OR (new.fdb_scfs IS NULL) OR (new.fdn_jgdw IS NULL) OR (new.fds_gsbm IS NULL) OR (new.fdb_nbaj IS NULL) OR (new.fdn_zjnl IS NULL) OR (new.fdn_ajqs IS NULL) OR (new.fdn_qje IS NULL) OR (new.fdn_hje IS NULL))) EXECUTE FUNCTION public.tb_zl_fksjmb_defaults();


--
-- Name: tb_zl_ggxxb r0000_tb_zl_ggxxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_ggxxb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_ggxxb FOR EACH ROW WHEN (((new.fdd_srsj IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_zl_ggxxb_defaults();


--
-- Name: tb_zl_gslxb r0000_tb_zl_gslxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_gslxb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_gslxb FOR EACH ROW WHEN (((new.fdb_ajbs IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdb_csbs IS NULL))) EXECUTE FUNCTION public.tb_zl_gslxb_defaults();


--
-- Name: tb_zl_hxb r0000_tb_zl_hxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_hxb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_hxb FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL))) EXECUTE FUNCTION public.tb_zl_hxb_defaults();


--
-- Name: tb_zl_jgjlb r0000_tb_zl_jgjlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_jgjlb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_jgjlb FOR EACH ROW WHEN (((new.fdd_srsj IS NULL) OR (new.fdb_sxbs IS NULL))) EXECUTE FUNCTION public.tb_zl_jgjlb_defaults();


--
-- Name: tb_zl_khzhb r0000_tb_zl_khzhb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_khzhb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_khzhb FOR EACH ROW WHEN ((new.fdb_scbs IS NULL)) EXECUTE FUNCTION public.tb_zl_khzhb_defaults();


--
-- Name: tb_zl_qssjb r0000_tb_zl_qssjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_qssjb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_qssjb FOR EACH ROW WHEN (((new.fdb_csbs IS NULL) OR (new.fdb_scbs IS NULL))) EXECUTE FUNCTION public.tb_zl_qssjb_defaults();


--
-- Name: tb_zl_tpzlb r0000_tb_zl_tpzlb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_tpzlb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_tpzlb FOR EACH ROW WHEN ((new.fdd_srsj IS NULL)) EXECUTE FUNCTION public.tb_zl_tpzlb_defaults();


--
-- Name: tb_zl_wylxb r0000_tb_zl_wylxb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_wylxb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_wylxb FOR EACH ROW WHEN (((new.fdn_wxjj IS NULL) OR (new.fdb_fdgm IS NULL) OR (new.fdb_csbs IS NULL) OR (new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdn_qsbl IS NULL) OR (new.fdn_djf IS NULL) OR (new.fdn_gtzf IS NULL) OR (new.fdn_gyrf IS NULL) OR (new.fdn_wxjs IS NULL))) EXECUTE FUNCTION public.tb_zl_wylxb_defaults();


--
-- Name: tb_zl_xmb r0000_tb_zl_xmb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_xmb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_xmb FOR EACH ROW WHEN (((new.fdb_scbs IS NULL) OR (new.fdd_srsj IS NULL) OR (new.fdn_djqz IS NULL) OR (new.fdn_zjqz IS NULL))) EXECUTE FUNCTION public.tb_zl_xmb_defaults();


--
-- Name: tb_zl_yjfyb r0000_tb_zl_yjfyb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_yjfyb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_yjfyb FOR EACH ROW WHEN (((new.fdb_csbs IS NULL) OR (new.fds_scbs IS NULL))) EXECUTE FUNCTION public.tb_zl_yjfyb_defaults();


--
-- Name: tb_zl_ysdjb r0000_tb_zl_ysdjb_defaults; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0000_tb_zl_ysdjb_defaults BEFORE INSERT OR UPDATE ON public.tb_zl_ysdjb FOR EACH ROW WHEN ((new.fdb_sybs IS NULL)) EXECUTE FUNCTION public.tb_zl_ysdjb_defaults();


--
-- Name: tb_xs_xsdjb r0001_sale_starts_live; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0001_sale_starts_live AFTER INSERT ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fds_xszt)::text = ''::text)) EXECUTE FUNCTION public.sale_starts_live();


--
-- Name: tb_xs_xsdjb r0002_sale_stays_live; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0002_sale_stays_live AFTER UPDATE OF fds_xszt ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fds_xszt)::text = ''::text)) EXECUTE FUNCTION public.sale_stays_live();


--
-- Name: tb_xs_yydjb r0003_reservation_starts_live; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0003_reservation_starts_live AFTER INSERT ON public.tb_xs_yydjb FOR EACH ROW WHEN (((new.fds_yyzt)::text = ''::text)) EXECUTE FUNCTION public.reservation_starts_live();


--
-- Name: tb_xs_yydjb r0004_reservation_stays_live; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0004_reservation_stays_live AFTER UPDATE OF fds_yyzt ON public.tb_xs_yydjb FOR EACH ROW WHEN (((new.fds_yyzt)::text = ''::text)) EXECUTE FUNCTION public.reservation_stays_live();


--
-- Name: tb_xs_thfjlb r0005_change_needs_live_sale; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0005_change_needs_live_sale BEFORE INSERT ON public.tb_xs_thfjlb FOR EACH ROW EXECUTE FUNCTION public.change_needs_live_sale();


--
-- Name: tb_xs_thfjlb r0006_change_cancels_sale; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0006_change_cancels_sale AFTER INSERT ON public.tb_xs_thfjlb FOR EACH ROW EXECUTE FUNCTION public.change_cancels_sale();


--
-- Name: tb_xs_yydjb r0007_sold_reservation_stays; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0007_sold_reservation_stays BEFORE UPDATE OF fds_yyzt, fdb_scbs ON public.tb_xs_yydjb FOR EACH ROW WHEN ((((old.fds_yyzt)::text <> '1'::text) AND (old.fdb_scbs = 0) AND (((new.fds_yyzt)::text = '1'::text) OR (new.fdb_scbs <> 0)))) EXECUTE FUNCTION public.sold_reservation_stays();


--
-- Name: tb_xs_xsdjb r0008_sale_lines_follow_customer; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0008_sale_lines_follow_customer AFTER UPDATE OF fds_khbm ON public.tb_xs_xsdjb FOR EACH ROW EXECUTE FUNCTION public.sale_lines_follow_customer();


--
-- Name: tb_xs_yydjb r0009_reservation_lines_follow_customer; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0009_reservation_lines_follow_customer AFTER UPDATE OF fds_khbm ON public.tb_xs_yydjb FOR EACH ROW EXECUTE FUNCTION public.reservation_lines_follow_customer();


--
-- Name: tb_kh_rhdjb r0010_membership_lines_follow_customer; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0010_membership_lines_follow_customer AFTER UPDATE OF fds_khbm ON public.tb_kh_rhdjb FOR EACH ROW EXECUTE FUNCTION public.membership_lines_follow_customer();


--
-- Name: tb_xs_yydjb r0011_new_reservation_is_billed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0011_new_reservation_is_billed AFTER INSERT ON public.tb_xs_yydjb FOR EACH ROW EXECUTE FUNCTION public.new_reservation_is_billed();


--
-- Name: tb_xs_yydjb r0012_changed_reservation_is_billed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0012_changed_reservation_is_billed AFTER UPDATE OF fdn_ydje, fdd_yyrq, fds_xmbm, fds_fcbm, fds_xsybm, fds_czybm, fds_ywdbm, fdb_scbs ON public.tb_xs_yydjb FOR EACH ROW EXECUTE FUNCTION public.changed_reservation_is_billed();


--
-- Name: tb_kh_rhdjb r0013_new_membership_is_billed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0013_new_membership_is_billed AFTER INSERT ON public.tb_kh_rhdjb FOR EACH ROW EXECUTE FUNCTION public.new_membership_is_billed();


--
-- Name: tb_kh_rhdjb r0014_changed_membership_is_billed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0014_changed_membership_is_billed AFTER UPDATE OF fdn_rhfy, fdd_rhrq, fds_khbm, fds_czybm, fds_ywdbm, fdb_scbs, fds_hyzt ON public.tb_kh_rhdjb FOR EACH ROW EXECUTE FUNCTION public.changed_membership_is_billed();


--
-- Name: tb_kh_hylxb r0015_member_type_entered; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0015_member_type_entered AFTER INSERT ON public.tb_kh_hylxb FOR EACH ROW EXECUTE FUNCTION public.member_type_entered();


--
-- Name: tb_kh_rhdjb r0016_membership_entered; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0016_membership_entered AFTER INSERT ON public.tb_kh_rhdjb FOR EACH ROW EXECUTE FUNCTION public.membership_entered();


--
-- Name: tb_kh_hghdb r0017_redemption_offer_entered; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0017_redemption_offer_entered AFTER INSERT ON public.tb_kh_hghdb FOR EACH ROW EXECUTE FUNCTION public.redemption_offer_entered();


--
-- Name: tb_kh_jfhgb r0018_redemption_entered; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0018_redemption_entered AFTER INSERT ON public.tb_kh_jfhgb FOR EACH ROW EXECUTE FUNCTION public.redemption_entered();


--
-- Name: tb_xs_fksjb r0019_new_line_is_counted; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0019_new_line_is_counted AFTER INSERT ON public.tb_xs_fksjb FOR EACH ROW EXECUTE FUNCTION public.new_line_is_counted();


--
-- Name: tb_xs_fksjb r0020_changed_line_is_counted; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0020_changed_line_is_counted AFTER UPDATE OF fdn_ysje, fdn_yfje, fdn_sqje ON public.tb_xs_fksjb FOR EACH ROW EXECUTE FUNCTION public.changed_line_is_counted();


--
-- Name: tb_cw_skmx r0021_withdrawn_line_takes_no_money; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0021_withdrawn_line_takes_no_money BEFORE INSERT ON public.tb_cw_skmx FOR EACH ROW EXECUTE FUNCTION public.withdrawn_line_takes_no_money();


--
-- Name: tb_cw_skzd r0022_refund_is_dated_after_receipt; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0022_refund_is_dated_after_receipt BEFORE INSERT ON public.tb_cw_skzd FOR EACH ROW WHEN (((new.fds_sjzt)::text = '1'::text)) EXECUTE FUNCTION public.refund_is_dated_after_receipt();


--
-- Name: tb_cw_skzd r0023_refund_stays_after_receipt; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0023_refund_stays_after_receipt BEFORE UPDATE OF fdd_sfrq, fds_sjzt, fds_tflsh ON public.tb_cw_skzd FOR EACH ROW WHEN (((new.fds_sjzt)::text = '1'::text)) EXECUTE FUNCTION public.refund_stays_after_receipt();


--
-- Name: tb_cw_skzd r0024_receipt_stays_before_refund; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0024_receipt_stays_before_refund BEFORE UPDATE OF fdd_sfrq ON public.tb_cw_skzd FOR EACH ROW WHEN (((new.fds_sjzt)::text = '0'::text)) EXECUTE FUNCTION public.receipt_stays_before_refund();


--
-- Name: tb_cw_skmx r0025_payment_is_counted; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0025_payment_is_counted AFTER INSERT ON public.tb_cw_skmx FOR EACH ROW EXECUTE FUNCTION public.payment_is_counted();


--
-- Name: tb_cw_skmx r0026_corrected_payment_is_counted; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0026_corrected_payment_is_counted AFTER UPDATE OF fds_sjbm, fdn_mxje ON public.tb_cw_skmx FOR EACH ROW EXECUTE FUNCTION public.corrected_payment_is_counted();


--
-- Name: tb_cw_skzd r0027_receipt_names_contract; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0027_receipt_names_contract AFTER INSERT ON public.tb_cw_skzd FOR EACH ROW WHEN (((new.fds_hth)::text = ''::text)) EXECUTE FUNCTION public.receipt_names_contract();


--
-- Name: tb_xs_thfjlb r0028_new_penalty_is_owed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0028_new_penalty_is_owed AFTER INSERT ON public.tb_xs_thfjlb FOR EACH ROW EXECUTE FUNCTION public.new_penalty_is_owed();


--
-- Name: tb_xs_thfjlb r0029_changed_penalty_is_owed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0029_changed_penalty_is_owed AFTER UPDATE OF fdn_tffj ON public.tb_xs_thfjlb FOR EACH ROW EXECUTE FUNCTION public.changed_penalty_is_owed();


--
-- Name: tb_zl_xmb r0030_super_user_gets_project; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0030_super_user_gets_project AFTER INSERT ON public.tb_zl_xmb FOR EACH ROW EXECUTE FUNCTION public.super_user_gets_project();


--
-- Name: tb_xs_xsdjb r0031_new_sale_is_shared; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0031_new_sale_is_shared AFTER INSERT ON public.tb_xs_xsdjb FOR EACH ROW EXECUTE FUNCTION public.new_sale_is_shared();


--
-- Name: tb_xs_xsdjb r0032_sale_share_follows_salesman; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0032_sale_share_follows_salesman AFTER UPDATE OF fds_xsybm ON public.tb_xs_xsdjb FOR EACH ROW WHEN ((((new.fds_xsybm)::text <> ''::text) AND ((new.fds_xsybm)::text <> (COALESCE(old.fds_xsybm, ''::character varying))::text))) EXECUTE FUNCTION public.sale_share_follows_salesman();


--
-- Name: tb_xs_yydjb r0033_reservation_share_follows_salesman; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0033_reservation_share_follows_salesman AFTER UPDATE OF fds_xsybm ON public.tb_xs_yydjb FOR EACH ROW WHEN ((((new.fds_xsybm)::text <> ''::text) AND ((new.fds_xsybm)::text <> (COALESCE(old.fds_xsybm, ''::character varying))::text))) EXECUTE FUNCTION public.reservation_share_follows_salesman();


--
-- Name: tb_kh_cqblb r0034_new_title_is_owed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0034_new_title_is_owed AFTER INSERT ON public.tb_kh_cqblb FOR EACH ROW EXECUTE FUNCTION public.new_title_is_owed();


--
-- Name: tb_kh_cqblb r0035_changed_title_is_owed; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0035_changed_title_is_owed AFTER UPDATE OF fdn_bcje, fdn_dsje, fdn_wxjj ON public.tb_kh_cqblb FOR EACH ROW EXECUTE FUNCTION public.changed_title_is_owed();


--
-- Name: tb_xs_xsdjb r0036_new_sale_needs_free_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0036_new_sale_needs_free_unit BEFORE INSERT ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fdb_scbs = 0) AND ((new.fds_xszt)::text <> '1'::text))) EXECUTE FUNCTION public.new_sale_needs_free_unit();


--
-- Name: tb_xs_xsdjb r0037_changed_sale_needs_free_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0037_changed_sale_needs_free_unit BEFORE UPDATE OF fds_fcbm, fds_xszt, fdb_scbs ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fdb_scbs = 0) AND ((new.fds_xszt)::text <> '1'::text) AND ((old.fdb_scbs <> 0) OR ((old.fds_xszt)::text = '1'::text) OR ((COALESCE(new.fds_fcbm, ''::character varying))::text <> (COALESCE(old.fds_fcbm, ''::character varying))::text)))) EXECUTE FUNCTION public.changed_sale_needs_free_unit();


--
-- Name: tb_xs_xsdjb r0038_new_sale_takes_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0038_new_sale_takes_unit AFTER INSERT ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fdb_scbs = 0) AND ((new.fds_xszt)::text <> '1'::text))) EXECUTE FUNCTION public.new_sale_takes_unit();


--
-- Name: tb_xs_xsdjb r0039_sale_frees_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0039_sale_frees_unit AFTER UPDATE OF fds_fcbm, fds_xszt, fdb_scbs ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((old.fdb_scbs = 0) AND ((old.fds_xszt)::text <> '1'::text) AND ((new.fdb_scbs <> 0) OR ((new.fds_xszt)::text = '1'::text) OR ((new.fds_fcbm)::text <> (old.fds_fcbm)::text)))) EXECUTE FUNCTION public.sale_frees_unit();


--
-- Name: tb_xs_xsdjb r0040_changed_sale_takes_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0040_changed_sale_takes_unit AFTER UPDATE OF fds_fcbm, fds_gmfs, fds_xszt, fdb_scbs ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fdb_scbs = 0) AND ((new.fds_xszt)::text <> '1'::text) AND ((old.fdb_scbs <> 0) OR ((old.fds_xszt)::text = '1'::text) OR ((new.fds_fcbm)::text <> (old.fds_fcbm)::text) OR ((COALESCE(new.fds_gmfs, ''::character varying))::text <> (COALESCE(old.fds_gmfs, ''::character varying))::text)))) EXECUTE FUNCTION public.changed_sale_takes_unit();


--
-- Name: tb_xs_xsdjb r0041_take_over_ends_hold; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0041_take_over_ends_hold AFTER INSERT ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fds_yybm)::text <> ''::text)) EXECUTE FUNCTION public.take_over_ends_hold();


--
-- Name: tb_xs_xsdjb r0042_relinked_sale_moves_hold; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0042_relinked_sale_moves_hold AFTER UPDATE OF fds_yybm ON public.tb_xs_xsdjb FOR EACH ROW WHEN (((new.fds_yybm)::text <> (old.fds_yybm)::text)) EXECUTE FUNCTION public.relinked_sale_moves_hold();


--
-- Name: tb_xs_yydjb r0043_new_hold_needs_free_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0043_new_hold_needs_free_unit BEFORE INSERT ON public.tb_xs_yydjb FOR EACH ROW WHEN ((((new.fds_fcbm)::text <> ''::text) AND (new.fdb_scbs = 0) AND ((new.fds_yyzt)::text <> '1'::text))) EXECUTE FUNCTION public.new_hold_needs_free_unit();


--
-- Name: tb_xs_yydjb r0044_changed_hold_needs_free_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0044_changed_hold_needs_free_unit BEFORE UPDATE OF fds_fcbm, fds_yyzt, fdb_scbs ON public.tb_xs_yydjb FOR EACH ROW EXECUTE FUNCTION public.changed_hold_needs_free_unit();


--
-- Name: tb_xs_yydjb r0045_new_reservation_holds_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0045_new_reservation_holds_unit AFTER INSERT ON public.tb_xs_yydjb FOR EACH ROW WHEN (((new.fds_fcbm)::text <> ''::text)) EXECUTE FUNCTION public.new_reservation_holds_unit();


--
-- Name: tb_xs_yydjb r0046_reservation_frees_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0046_reservation_frees_unit AFTER UPDATE OF fds_fcbm, fds_yyzt, fdb_scbs ON public.tb_xs_yydjb FOR EACH ROW WHEN ((((old.fds_fcbm)::text <> ''::text) AND (old.fdb_scbs = 0) AND ((old.fds_yyzt)::text <> '1'::text) AND ((new.fdb_scbs <> 0) OR ((new.fds_yyzt)::text = '1'::text) OR ((COALESCE(new.fds_fcbm, ''::character varying))::text <> (old.fds_fcbm)::text)))) EXECUTE FUNCTION public.reservation_frees_unit();


--
-- Name: tb_xs_yydjb r0047_changed_reservation_holds_unit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0047_changed_reservation_holds_unit AFTER UPDATE OF fds_fcbm, fds_yyzt, fdb_scbs ON public.tb_xs_yydjb FOR EACH ROW WHEN (((old.fdb_scbs <> 0) OR ((old.fds_yyzt)::text = '1'::text) OR ((new.fds_fcbm)::text <> (COALESCE(old.fds_fcbm, ''::character varying))::text))) EXECUTE FUNCTION public.changed_reservation_holds_unit();


--
-- Name: tb_xs_xsdjb r0048_unsigned_contract_follows_buyer; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER r0048_unsigned_contract_follows_buyer AFTER UPDATE OF fds_khbm ON public.tb_xs_xsdjb FOR EACH ROW WHEN ((((new.fds_khbm)::text <> (old.fds_khbm)::text) AND ((new.fds_hth)::text = ''::text))) EXECUTE FUNCTION public.unsigned_contract_follows_buyer();


--
-- PostgreSQL database dump complete
--


