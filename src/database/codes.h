#pragma once

// The codes that are stored in the database and mean something to the program. They convert to QString and to Value;
// compare them with one of those, never with each other.

inline constexpr const char* super_user_code = "00000000";
inline constexpr const char* super_user_number = "ADMIN";

// tb_zl_fczlb.fds_fczt and fds_ffzt
namespace unit_state {
inline constexpr const char* for_sale = "0";
inline constexpr const char* booked = "1";
inline constexpr const char* ordered = "2";
inline constexpr const char* contracted = "3";
inline constexpr const char* let = "4";
inline constexpr const char* held = "5";
inline constexpr const char* own_use = "6";
} // namespace unit_state

// fds_gmfs of a sale and of a payment method
namespace sale_type {
inline constexpr const char* booked = "预订";
inline constexpr const char* ordered = "预定";
inline constexpr const char* contracted = "签约";
} // namespace sale_type

// fds_xszt of a sale, fds_yyzt of a reservation, fds_hyzt of a membership
namespace deal_state {
inline constexpr const char* live = "0";
inline constexpr const char* cancelled = "1";
} // namespace deal_state

// fds_sklx of a receipt, fds_sjlx of a share or a rename, and the first letter of the deal's key
namespace deal_kind {
inline constexpr const char* membership = "B";
inline constexpr const char* reservation = "C";
inline constexpr const char* sale = "D";
} // namespace deal_kind

// tb_gy_qhb.fds_lx
namespace serial_kind {
inline constexpr const char* customer = "A";
inline constexpr const char* membership = deal_kind::membership;
inline constexpr const char* reservation = deal_kind::reservation;
inline constexpr const char* sale = deal_kind::sale;
inline constexpr const char* receipt = "E";
} // namespace serial_kind

// tb_xs_thfjlb.fds_lx
namespace change_kind {
inline constexpr const char* refund = "0";
inline constexpr const char* unit_change = "1";
inline constexpr const char* resale = "2";
} // namespace change_kind

// tb_kh_khzlb.fds_zt
namespace customer_state {
inline constexpr const char* potential = "0";
inline constexpr const char* sincere = "1";
inline constexpr const char* intending = "2";
inline constexpr const char* buyer = "3";
inline constexpr const char* former = "4";
} // namespace customer_state

// tb_xs_lfmxb.fds_rsfs
namespace visit_mode {
inline constexpr const char* in_person = "来人";
inline constexpr const char* by_telephone = "来电";
} // namespace visit_mode

// tb_zl_wylxb
namespace property_type {
inline constexpr const char* dwelling = "000001";
inline constexpr const char* shop = "000002";
} // namespace property_type

// What a title is settled by: tb_zl_xmb.fds_xsmj, tb_xs_xsdjb.fds_jsfs, tb_kh_cqblb.fds_blbs
namespace area_basis {
inline constexpr const char* gross = "0";
inline constexpr const char* net = "1";
inline constexpr const char* whole_unit = "2";
} // namespace area_basis

// tb_zl_gslxb
namespace purchase_mode {
inline constexpr const char* lump_sum = "001";
inline constexpr const char* mortgage = "002";
inline constexpr const char* instalments = "003";
} // namespace purchase_mode

// tb_zl_qssjb
namespace start_event {
inline constexpr const char* sale_date = "000001";
inline constexpr const char* given_date = "000002";
inline constexpr const char* handover = "000003";
inline constexpr const char* completion = "000004";
// From here on they end an event, and start the next.
inline constexpr const char* pay_booking_deposit = "000010";
inline constexpr const char* pay_deposit = "000011";
inline constexpr const char* sign_contract = "000012";
inline constexpr const char* pay_down_payment = "000013";
inline constexpr const char* take_mortgage = "000014";
inline constexpr const char* pay_balance = "000015";
inline constexpr const char* pay_second_instalment = "001001";
inline constexpr const char* pay_third_instalment = "001002";
} // namespace start_event

// tb_zl_fksjb.fds_jsfs
namespace amount_mode {
inline constexpr const char* fixed = "0";
inline constexpr const char* share_of_price = "1";
inline constexpr const char* none = "2";
inline constexpr const char* per_gross_area = "3";
inline constexpr const char* per_net_area = "4";
inline constexpr const char* share_of_loan = "5";
} // namespace amount_mode

// tb_zl_yjfyb
namespace fee_type {
inline constexpr const char* price = "000001";
inline constexpr const char* collected = "000002";
inline constexpr const char* other = "000003";
inline constexpr const char* deposits = "000004";
} // namespace fee_type

// tb_zl_ejfyb
namespace fee {
inline constexpr const char* down_payment = "000001001";
inline constexpr const char* mortgage_loan = "000001002";
inline constexpr const char* second_instalment = "000001003";
inline constexpr const char* balance = "000001004";
inline constexpr const char* area_difference = "000001005";
inline constexpr const char* instalment = "000001006";
inline constexpr const char* entry_fee = "000001007";
inline constexpr const char* collected = "000002003";
inline constexpr const char* maintenance_fund = "000002006";
inline constexpr const char* penalty = "000003001";
inline constexpr const char* earnest_money = "000004001";
inline constexpr const char* deposit = "000004002";
inline constexpr const char* booking_deposit = "000004003";
} // namespace fee

// v_zl_kxzl.fds_zl, the kind of a fee item's money (views/fees.sql defines each)
namespace money_kind {
inline constexpr const char* price = "price";
inline constexpr const char* area_difference = "area";
inline constexpr const char* collected = "collected";
inline constexpr const char* maintenance_fund = "fund";
inline constexpr const char* earnest_money = "earnest";
inline constexpr const char* entry_fee = "entry";
inline constexpr const char* other = "other";
} // namespace money_kind

// tb_cw_skzd.fds_sjzt
namespace receipt_state {
inline constexpr const char* valid = "0";
inline constexpr const char* refund = "1";
inline constexpr const char* voided = "2";
} // namespace receipt_state

// tb_cw_skzd.fds_lx, tb_cw_sjglb.fds_pjlx
namespace bill_type {
inline constexpr const char* receipt = "0";
inline constexpr const char* invoice = "1";
} // namespace bill_type

// Entries of dictionary::settlement_method
namespace settlement_method {
inline constexpr const char* cash = "020001";
inline constexpr const char* transfer_in = "020006";
inline constexpr const char* transfer_out = "020007";
} // namespace settlement_method

// tb_zl_ysdjb
namespace pricing_factor {
inline constexpr const char* place_on_floor = "001";
inline constexpr const char* unit_type = "005";
inline constexpr const char* annex = "040";
inline constexpr const char* other_area = "050";
} // namespace pricing_factor

// tb_zl_tpzlb.fds_tplx
namespace picture_kind {
inline constexpr const char* project = "01";
inline constexpr const char* building = "02";
inline constexpr const char* unit_type = "03";
inline constexpr const char* marketing_event = "05";
inline constexpr const char* advert = "06";
inline constexpr const char* rival_estate = "07";
} // namespace picture_kind

// tb_gy_xtzdb
namespace dictionary {
inline constexpr const char* layout = "001";
inline constexpr const char* orientation = "005";
inline constexpr const char* education = "008";
inline constexpr const char* position = "011";
inline constexpr const char* credit_standing = "013";
inline constexpr const char* occupation = "015";
inline constexpr const char* native_place = "017";
inline constexpr const char* settlement_method = "020";
inline constexpr const char* mortgage_bank = "021";
inline constexpr const char* ownership = "023";
inline constexpr const char* medium_type = "033";
inline constexpr const char* medium_contact_position = "034";
inline constexpr const char* estate_region = "035";
inline constexpr const char* region = "036";
inline constexpr const char* customer_department = "037";
inline constexpr const char* family = "038";
inline constexpr const char* income = "039";
inline constexpr const char* schooling = "040";
inline constexpr const char* activity_type = "041";
inline constexpr const char* visit_subject = "042";
inline constexpr const char* age_bracket = "043";
inline constexpr const char* customer_source = "045";
inline constexpr const char* motive = "046";
inline constexpr const char* customer_status = "047";
inline constexpr const char* customer_type = "048";
inline constexpr const char* attitude = "049";
inline constexpr const char* follow_up_subject = "050";
inline constexpr const char* relation = "055";
inline constexpr const char* contact_role = "056";
inline constexpr const char* desired_area = "057";
inline constexpr const char* desired_unit_price = "058";
inline constexpr const char* desired_total = "059";
inline constexpr const char* follow_up_manner = "065";
inline constexpr const char* department = "066";
inline constexpr const char* ethnic_group = "067";
inline constexpr const char* event_type = "068";
inline constexpr const char* estate_type = "069";
inline constexpr const char* fee_summary = "070";
inline constexpr const char* loan_type = "071";
} // namespace dictionary
