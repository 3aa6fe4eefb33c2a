-- The enterprise schema gmb: one table per level of the forest data model,
-- rows identified by natural keys (unit lhc_id, compartment, subcompartment,
-- stand and owner, stand group, storey, species with its dead share
-- proc_sous). Every row of a unit goes with its t_lhc row (ON DELETE
-- CASCADE). The enterprise's code lists c_054, c_maj, c_org_ur and c_ku
-- stand beside them.
-- Types: integer, numeric(12,2) for areas (hmot numeric(12,3)), varchar at
-- least as wide as the Paradox column the text is kept in (the text of a
-- whole number: 11), text for the joined descriptions, which have no
-- bound, date, numeric for codes written from texts. An older schema's
-- narrower text columns are widened by lhcinfo --zaloz-schema.
-- Idempotent: run again, it changes nothing.
CREATE SCHEMA IF NOT EXISTS gmb;

CREATE TABLE IF NOT EXISTS gmb.t_lhc (
    lhc_kod integer NOT NULL,
    lhc_id integer NOT NULL UNIQUE,
    lhp_od date,
    lhp_do date,
    lhc_naz varchar(40),
    PRIMARY KEY (lhc_kod, lhc_id)
);

CREATE TABLE IF NOT EXISTS gmb.t_odd (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    PRIMARY KEY (lhc_id, odd)
);

CREATE TABLE IF NOT EXISTS gmb.t_dil (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    PRIMARY KEY (lhc_id, odd, dil)
);

CREATE TABLE IF NOT EXISTS gmb.t_por (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    org_ur1 integer,
    org_ur2 integer,
    org_ur3 integer,
    pas_ohr varchar(1),
    les_obl varchar(3),
    sdr_por varchar(1),
    olh integer,
    por_text text,
    hist_rozd varchar(10),
    hist_lhc integer,
    hist_lhpod varchar(10),
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod)
);

CREATE TABLE IF NOT EXISTS gmb.t_zvs (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    zvl_statut varchar(4) NOT NULL,
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, zvl_statut)
);

CREATE TABLE IF NOT EXISTS gmb.t_kateg (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    poradi integer NOT NULL,
    kategorie varchar(14),
    kat_spec integer,
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, poradi)
);

CREATE TABLE IF NOT EXISTS gmb.t_psk (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    psk varchar(12) NOT NULL,
    psk_p0 numeric(12,2),
    psk_v numeric(12,2),
    psk_p numeric(12,2),
    kval_p integer,
    les_urad integer,
    slt varchar(3),
    lt varchar(5),
    ter_typ varchar(2),
    prib_vzd integer,
    hosp_zp integer,
    psk_text text,
    ku_kod integer,
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, psk)
);

CREATE TABLE IF NOT EXISTS gmb.t_bzl (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    bzl integer NOT NULL,
    ku_kod integer,
    les_urad integer,
    bzl_p0 numeric(12,2),
    bzl_v numeric(12,2),
    bzl_p numeric(12,2),
    kval_p integer,
    bzl_vyuz varchar(70),
    bzl_druh varchar(3),
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, bzl)
);

CREATE TABLE IF NOT EXISTS gmb.t_jp (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    jp integer NOT NULL,
    ku_kod integer,
    les_urad integer,
    jp_p0 numeric(12,2),
    jp_v numeric(12,2),
    jp_p numeric(12,2),
    kval_p integer,
    jp_vyuz varchar(70),
    jp_druh varchar(3),
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, jp)
);

CREATE TABLE IF NOT EXISTS gmb.t_etaz (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    etaz_ps numeric(12,2),
    etaz_pp numeric(12,2),
    hs integer,
    obmyti integer,
    obn_doba integer,
    poc_obnovy integer,
    mzd varchar(3),
    vek integer,
    zakm integer,
    hosp_tv varchar(1),
    m_z_zasoby integer,
    pro_p numeric(12,2),
    pro_nal numeric,
    pro_poc integer,
    tv_p numeric(12,2),
    tv_nal numeric,
    tv_poc integer,
    to_p numeric(12,2),
    to_nal numeric,
    to_duvod numeric,
    to_zpusob numeric,
    tvyb_p numeric(12,2),
    tvyb_nal numeric,
    zal_druh varchar(11),
    zal_p numeric(12,2),
    m_tez_proc integer,
    odvoz_tez varchar(1),
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, psk, etaz)
);

CREATE TABLE IF NOT EXISTS gmb.t_drevin (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    dr_zkr varchar(3) NOT NULL,
    proc_sous integer NOT NULL,
    dr_puvod varchar(1),
    zdr_rep varchar(1),
    zast integer,
    vyska integer,
    tloustka integer,
    bon_r integer,
    bon_a integer,
    gen_klas varchar(1),
    vyb_str integer,
    dr_zas_ha integer,
    dr_zas_cel integer,
    dr_cbp integer,
    dr_cpp integer,
    dr_pmp integer,
    hmot numeric(12,3),
    imise varchar(2),
    dr_kval varchar(11),
    dr_tv integer,
    dr_to integer,
    dr_tvyb integer,
    dr_zas_tab integer,
    hk integer,
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, psk, etaz, dr_zkr, proc_sous)
);

CREATE TABLE IF NOT EXISTS gmb.t_poskoz (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    dr_zkr varchar(3) NOT NULL,
    proc_sous integer NOT NULL,
    poskoz_d integer NOT NULL,
    poskoz_r integer,
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, psk, etaz, dr_zkr, proc_sous, poskoz_d)
);

CREATE TABLE IF NOT EXISTS gmb.t_zal_dr (
    lhc_id integer NOT NULL REFERENCES gmb.t_lhc (lhc_id) ON DELETE CASCADE ON UPDATE CASCADE,
    odd integer NOT NULL,
    dil varchar(1) NOT NULL,
    por varchar(1) NOT NULL,
    maj_kod integer NOT NULL,
    psk varchar(12) NOT NULL,
    etaz varchar(3) NOT NULL,
    zal_dr varchar(3) NOT NULL,
    zal_dr_p integer,
    PRIMARY KEY (lhc_id, odd, dil, por, maj_kod, psk, etaz, zal_dr)
);

CREATE TABLE IF NOT EXISTS gmb.c_054 (
    lhc_id integer NOT NULL,
    kod integer NOT NULL,
    jmeno varchar(40),
    PRIMARY KEY (lhc_id, kod)
);

CREATE TABLE IF NOT EXISTS gmb.c_maj (
    lhc_id integer NOT NULL,
    maj_kod integer NOT NULL,
    maj_druh integer NOT NULL,
    maj_naz varchar(80),
    PRIMARY KEY (lhc_id, maj_kod, maj_druh)
);

CREATE TABLE IF NOT EXISTS gmb.c_org_ur (
    kod integer NOT NULL,
    lhc_id integer NOT NULL,
    poradi integer NOT NULL,
    popis varchar(40),
    PRIMARY KEY (kod, lhc_id, poradi)
);

CREATE TABLE IF NOT EXISTS gmb.c_ku (
    kod integer NOT NULL PRIMARY KEY,
    popis varchar(40)
);
