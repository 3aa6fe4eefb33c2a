-- The LHP database: forest management plans of many units in schema lhp.
-- One row per unit in lhc (its pair lhc_kod, lhc_kod_id and the row
-- version verze, raised by every whole save); every other row carries the
-- unit's pair and goes with the unit row (ON DELETE CASCADE; renumbering
-- the unit row renumbers them, ON UPDATE CASCADE).
-- Types: integer (I), numeric(12,2) (R, areas), varchar (T) at least as
-- wide as the Paradox column the value is kept in (the text of a whole
-- number: 11), text for the joined descriptions, which have no bound,
-- date (D), numeric (N, codes written from texts).
-- An older schema's narrower text columns are widened by
-- lhcinfo --zaloz-schema.
-- Idempotent: run again, it changes nothing.
CREATE SCHEMA IF NOT EXISTS lhp;

CREATE TABLE IF NOT EXISTS lhp.lhc (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    lhp_od date,
    lhp_do date,
    lhc_naz varchar(40),
    kreb_kod varchar(10),
    etat_to integer,
    etat_tc integer,
    nahrano date,
    puvod_dat varchar(10),
    verze integer NOT NULL DEFAULT 0,
    PRIMARY KEY (lhc_kod, lhc_kod_id)
);

CREATE TABLE IF NOT EXISTS lhp.majetek (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    maj_kod integer NOT NULL,
    maj_druh integer,
    maj_naz varchar(80),
    PRIMARY KEY (lhc_kod, lhc_kod_id, maj_kod),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.porost (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer,
    les_obl varchar(3),
    pas_ohr varchar(1),
    olh varchar(11),
    or_ur1_kod integer,
    or_ur2_kod integer,
    or_ur3_kod integer,
    hist_rozd varchar(10),
    sdr_por varchar(1),
    por_text text,
    hist_lhc integer,
    hist_lhpod date,
    kateg_st varchar(4),
    druh_uziv_st integer,
    ter_sk_por_st varchar(2),
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.prekryv (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    kateg_urc integer NOT NULL,
    kategorie varchar(14),
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, kateg_urc),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.ps_v_ku (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    psk varchar(12) NOT NULL,
    ku_kod integer,
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.porost_skup (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    psk varchar(12) NOT NULL,
    kval_p integer,
    les_urad integer,
    slt varchar(3),
    ter_typ numeric,
    psk_p0 numeric(12,2),
    psk_v numeric(12,2),
    psk_p numeric(12,2),
    lt varchar(5),
    prib_vzd integer,
    psk_text text,
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.etaz (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    hosp_tv varchar(1),
    etaz_ps numeric(12,2),
    etaz_pp numeric(12,2),
    vek integer,
    zakm integer,
    hs integer,
    obmyti integer,
    obn_doba integer,
    pro_p numeric(12,2),
    pro_nal varchar(2),
    pro_poc integer,
    tv_p numeric(12,2),
    tv_nal varchar(2),
    tv_poc integer,
    to_p numeric(12,2),
    to_duvod numeric,
    to_nal varchar(2),
    tvyb_p numeric(12,2),
    tvyb_nal varchar(2),
    zp_tez_st integer,
    ter_typ_st integer,
    naleh_st integer,
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, etaz),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.drevina (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    dr_zkr varchar(3),
    dr_id integer NOT NULL,
    dr_puvod varchar(1),
    imise varchar(2),
    gen_klas varchar(1),
    vyb_str integer,
    zast integer,
    vyska integer,
    tloustka integer,
    bon_r integer,
    bon_a integer,
    dr_zas_ha integer,
    dr_zas_cel integer,
    dr_kval varchar(11),
    dr_tv integer,
    dr_to integer,
    podil_tn integer,
    obj_sousi integer,
    proc_sousi integer,
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, etaz, dr_id),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.skody (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    dr_zkr varchar(3),
    dr_id integer NOT NULL,
    poskoz_d integer NOT NULL,
    poskoz_r integer,
    poskoz_st integer,
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, etaz, dr_id, poskoz_d),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.drev_zales (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    zal_id integer NOT NULL,
    zal_dr varchar(3),
    zal_druh numeric,
    zal_p numeric(12,2),
    zal_dr_p integer,
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, etaz, zal_id),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.bezlesi (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    bzl integer,
    bzl_id integer NOT NULL,
    kval_p integer,
    ku_kod integer,
    bzl_p0 numeric(12,2),
    bzl_v numeric(12,2),
    bzl_p numeric(12,2),
    bzl_druh varchar(3),
    bzl_vyuz varchar(70),
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, bzl_id),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.jine_poz (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    jp integer,
    jp_id integer NOT NULL,
    ku_kod integer,
    maj_kod integer,
    kval_p integer,
    druh_poz numeric,
    les_urad integer,
    jp_p0 numeric(12,2),
    jp_v numeric(12,2),
    jp_p numeric(12,2),
    jp_druh varchar(3),
    jp_vyuz varchar(70),
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, jp_id),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.parc_pl_jp (
    lhc_kod integer NOT NULL,
    lhc_kod_id integer NOT NULL,
    odd integer NOT NULL,
    odd_id integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    jp integer,
    jp_id integer NOT NULL,
    parcis varchar(10) NOT NULL,
    parpod varchar(10) NOT NULL,
    plocha numeric(12,2),
    PRIMARY KEY (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, jp_id, parcis, parpod),
    FOREIGN KEY (lhc_kod, lhc_kod_id) REFERENCES lhp.lhc ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE IF NOT EXISTS lhp.ter_typy (
    ter_typ numeric NOT NULL PRIMARY KEY,
    popis varchar(40)
);
