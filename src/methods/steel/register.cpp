// The bonded-steel group's routines in the shell's table of calculation
// types, with the pool read into each dialog's input in one place.
#include "methods/steel/dlg417.h"
#include "methods/steel/dlgcv411.h"
#include "methods/steel/gpdlg403.h"
#include "methods/steel/gpdlgs45.h"
#include "methods/steel/gpdlgs4k.h"
#include "methods/steel/gpdlgv47.h"
#include "methods/steel/gpdlgwbx.h"
#include "methods/steel/qov403.h"
#include "methods/steel/qov404.h"
#include "methods/steel/qovb405.h"
#include "methods/steel/qovb406.h"
#include "methods/steel/qovb413.h"
#include "methods/steel/qovb414.h"
#include "methods/steel/qovb416.h"
#include "methods/steel/qovbspv.h"
#include "methods/steel/qovbv407.h"
#include "methods/steel/qovc409.h"
#include "methods/steel/qovc410.h"
#include "methods/steel/qovc417.h"
#include "methods/steel/qovc418.h"
#include "methods/steel/qovcv411.h"
#include "methods/steel/qovwbxf.h"
#include "methods/steel/sdlg414.h"
#include "methods/steel/sdlg415.h"
#include "platform/report.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using steel::Beam110;
using steel::Column132;
using steel::EccentricColumn;
using steel::HoopBeam;
using steel::HoopColumn;
using steel::PlatedShearSpan;
using steel::SidePlateBeam;
using steel::Slab155;

// Where the pool keeps what differs between the types of a dialog: the
// angle section of 413 in JSS (405 and 406 keep theirs in ISS); the grades
// of 416 in IC0 and IS0, those of the fibre type 520 in ICS and ISS with the
// fibre kind in JSS.
struct Beam110Pool {
  int Pool::*angle;
};
struct Slab155Pool {
  int Pool::*concrete;
  int Pool::*bars;
  int Pool::*fibre;
};

Beam110 beam110_of(const Pool& v, const Beam110Pool& p) {
  Beam110 x;
  x.b = v.IB, x.h = v.IH, x.bf = v.IBF, x.hf = v.IHF, x.a = v.IA, x.ap = v.IAB;
  x.rows = v.KDP, x.seismic = v.KDZ, x.labc = v.LABC, x.fcu = v.IC0, x.bar = v.IS0;
  x.angle = v.*p.angle;
  x.steel = v.IQH, x.aa = v.IAA, x.tsp = v.IT;
  x.As0 = v.AS, x.As0p = v.ASB, x.Aspp = v.SSP, x.M0k = v.XM1, x.M = v.XM2;
  return x;
}

void store(const Beam110& x, const Beam110Pool& p, Pool& v) {
  v.IB = x.b, v.IH = x.h, v.IBF = x.bf, v.IHF = x.hf, v.IA = x.a, v.IAB = x.ap;
  v.KDP = x.rows, v.KDZ = x.seismic, v.LABC = x.labc, v.IC0 = x.fcu, v.IS0 = x.bar;
  v.*p.angle = x.angle;
  v.IQH = x.steel, v.IAA = x.aa, v.IT = x.tsp;
  v.AS = x.As0, v.ASB = x.As0p, v.SSP = x.Aspp, v.XM1 = x.M0k, v.XM2 = x.M;
}

Slab155 slab155_of(const Pool& v, const Slab155Pool& p) {
  Slab155 x;
  x.h1 = v.IH1, x.h = v.IH, x.bf = v.IBF, x.h2 = v.IH2, x.a = v.IA, x.ap = v.IAB;
  x.fcu = v.*p.concrete, x.bar = v.*p.bars, x.fibre = v.*p.fibre;
  x.steel = v.IQH, x.n = v.NK, x.layers = v.NF;
  x.As0 = v.AS, x.As0p = v.ASB, x.Asp = v.SSP, x.M0k = v.XM1, x.M = v.XM2, x.tf = v.TF;
  return x;
}

void store(const Slab155& x, const Slab155Pool& p, Pool& v) {
  v.IH1 = x.h1, v.IH = x.h, v.IBF = x.bf, v.IH2 = x.h2, v.IA = x.a, v.IAB = x.ap;
  v.*p.concrete = x.fcu, v.*p.bars = x.bar, v.*p.fibre = x.fibre;
  v.IQH = x.steel, v.NK = x.n, v.NF = x.layers;
  v.AS = x.As0, v.ASB = x.As0p, v.SSP = x.Asp, v.XM1 = x.M0k, v.XM2 = x.M, v.TF = x.tf;
}

// Dialog 132: the factor alpha_a in ISS, f'a in IFX, N or A'a in ZL.
Column132 column132_of(const Pool& v) {
  Column132 x;
  x.b = v.IB, x.h = v.IH, x.fcu = v.IC0, x.bar = v.IS0, x.alpha = v.ISS, x.fa = v.IFX, x.l0 = v.LH0;
  x.As0p = v.AS0, x.load = v.ZL;
  return x;
}

void store(const Column132& x, Pool& v) {
  v.IB = x.b, v.IH = x.h, v.IC0 = x.fcu, v.IS0 = x.bar, v.ISS = x.alpha, v.IFX = x.fa, v.LH0 = x.l0;
  v.AS0 = x.As0p, v.ZL = x.load;
}

void dialog132(int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
  Column132 x = column132_of(v);
  steel::GPDLGWBX(MODE, LPATH, PATH, steel::column132_type(CODE), NAME, NERR, x);
  store(x, v);
}

// Dialogs 101 and 119 of 403, 404, 409 and 410: E0 holds Mm (404: e0, 410:
// M), ASB Mn (404: Mn/Mm, 410: A's0).
EccentricColumn eccentric_column_of(const Pool& v) {
  EccentricColumn x;
  x.a = v.IA, x.aa = v.IAA, x.b = v.IB, x.h = v.IH, x.fcu = v.IC0, x.bar = v.IS0, x.steel = v.IQH;
  x.angle = v.ISS, x.seismic = v.KDZ, x.labc = v.LABC, x.lc = v.LH0;
  x.As0 = v.AS0, x.e0 = v.E0, x.N = v.ZL, x.second = v.ASB, x.gre = v.GRE;
  return x;
}

void store(const EccentricColumn& x, Pool& v) {
  v.IA = x.a, v.IAA = x.aa, v.IB = x.b, v.IH = x.h, v.IC0 = x.fcu, v.IS0 = x.bar, v.IQH = x.steel;
  v.ISS = x.angle, v.KDZ = x.seismic, v.LABC = x.labc, v.LH0 = x.lc;
  v.AS0 = x.As0, v.E0 = x.e0, v.ZL = x.N, v.ASB = x.second, v.GRE = x.gre;
}

void dialog403(int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
  EccentricColumn x = eccentric_column_of(v);
  steel::GPDLG403(MODE, LPATH, PATH, steel::eccentric_column_type(CODE), NAME, NERR, x);
  store(x, v);
}

// Dialog 133: the strip thickness in IT, V (411) or the strip spacing S
// (412) in VC.
HoopColumn hoop_column_of(const Pool& v) {
  HoopColumn x;
  x.b = v.IB, x.h = v.IH, x.a = v.IA, x.fcu = v.ICS, x.stirrup = v.ISS, x.steel = v.JSS;
  x.t = v.IT, x.w = v.IW, x.d = v.IDG, x.s = v.JS, x.legs = v.JZS, x.seismic = v.KDZ;
  x.labc = v.LABC, x.Hn = v.LH0, x.N = v.ZL, x.load = v.VC;
  return x;
}

void store(const HoopColumn& x, Pool& v) {
  v.IB = x.b, v.IH = x.h, v.IA = x.a, v.ICS = x.fcu, v.ISS = x.stirrup, v.JSS = x.steel;
  v.IT = x.t, v.IW = x.w, v.IDG = x.d, v.JS = x.s, v.JZS = x.legs, v.KDZ = x.seismic;
  v.LABC = x.labc, v.LH0 = x.Hn, v.ZL = x.N, v.VC = x.load;
}

void dialog133(int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
  HoopColumn x = hoop_column_of(v);
  steel::DLGCV411(MODE, LPATH, PATH, steel::hoop_column_type(CODE), NAME, NERR, x);
  store(x, v);
}

// Dialog 109: the concrete grade in ICS, the stirrup grade in ISS, the strip
// steel in IQH, the flange width (b) in JSSP, the anchorage kind in ING0, the
// load distance in LH0, V (407) or the strip spacing S_a (408) in ZL.
HoopBeam hoop_beam_of(const Pool& v) {
  HoopBeam x;
  x.b = v.IB, x.h = v.IH, x.a = v.IA, x.hf = v.IHF, x.hsp = v.IHSP, x.fcu = v.ICS, x.d = v.IDG;
  x.stirrup = v.ISS, x.steel = v.IQH, x.t = v.IT, x.w = v.IW, x.legs = v.JZS, x.s = v.JS, x.bf = v.JSSP;
  x.concentrated = v.JIZONG, x.anchorage = v.ING0, x.seismic = v.KDZ, x.labc = v.LABC, x.span_depth = v.KGB;
  x.load_a = v.LH0, x.load = v.ZL;
  return x;
}

void store(const HoopBeam& x, Pool& v) {
  v.IB = x.b, v.IH = x.h, v.IA = x.a, v.IHF = x.hf, v.IHSP = x.hsp, v.ICS = x.fcu, v.IDG = x.d;
  v.ISS = x.stirrup, v.IQH = x.steel, v.IT = x.t, v.IW = x.w, v.JZS = x.legs, v.JS = x.s, v.JSSP = x.bf;
  v.JIZONG = x.concentrated, v.ING0 = x.anchorage, v.KDZ = x.seismic, v.LABC = x.labc, v.KGB = x.span_depth;
  v.LH0 = x.load_a, v.ZL = x.load;
}

void dialog109(int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
  HoopBeam x = hoop_beam_of(v);
  steel::GPDLGV47(MODE, LPATH, PATH, steel::hoop_beam_type(CODE), NAME, NERR, x);
  store(x, v);
}

// Dialog 146: the concrete grade in ICS, the bar grade in ISS, the stirrup
// grade in JSS, the cover in JZS; IABB is kept in the file only.
SidePlateBeam side_plate_beam_of(const Pool& v) {
  SidePlateBeam x;
  x.b = v.IB, x.h = v.IH, x.a = v.IA, x.ap = v.IAB, x.extra = v.IABB, x.fcu = v.ICS, x.bar = v.ISS;
  x.stirrup = v.JSS, x.d = v.IDG, x.sv = v.JS, x.c = v.JZS, x.tp = v.JTP, x.hp = v.JHP, x.ap_bottom = v.JAP;
  x.ap_top = v.JAPB, x.fyp = v.KYP, x.ts = v.KTB, x.bs = v.KBS, x.ds = v.KDS, x.db = v.NDB, x.m = v.N;
  x.nb = v.NB, x.sb = v.NSB, x.fyb = v.NYB, x.As = v.AS, x.Asp = v.ASB;
  return x;
}

void store(const SidePlateBeam& x, Pool& v) {
  v.IB = x.b, v.IH = x.h, v.IA = x.a, v.IAB = x.ap, v.IABB = x.extra, v.ICS = x.fcu, v.ISS = x.bar;
  v.JSS = x.stirrup, v.IDG = x.d, v.JS = x.sv, v.JZS = x.c, v.JTP = x.tp, v.JHP = x.hp, v.JAP = x.ap_bottom;
  v.JAPB = x.ap_top, v.KYP = x.fyp, v.KTB = x.ts, v.KBS = x.bs, v.KDS = x.ds, v.NDB = x.db, v.N = x.m;
  v.NB = x.nb, v.NSB = x.sb, v.NYB = x.fyb, v.AS = x.As, v.ASB = x.Asp;
}

void dialog146(int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
  SidePlateBeam x = side_plate_beam_of(v);
  steel::SDLG414(MODE, LPATH, PATH, NAME, NERR, x);
  store(x, v);
}

// Dialog 147: the shear span LDS in IABB, half the support width in IAB, the
// independent-beam flag KEY in KKJ, Labc (kept in the file only) in LABC.
PlatedShearSpan plated_shear_span_of(const Pool& v) {
  PlatedShearSpan x;
  x.b = v.IB, x.h = v.IH, x.a = v.IA, x.b1 = v.IAB, x.lds = v.IABB, x.fcu = v.ICS, x.bar = v.ISS;
  x.stirrup = v.JSS, x.d = v.IDG, x.s = v.JS, x.legs = v.JZS, x.tp = v.JTP, x.hp = v.JHP, x.ap_top = v.JAPB;
  x.key = v.KKJ, x.fyp = v.KYP, x.db = v.NDB, x.m = v.N, x.nb = v.NB, x.fyb = v.NYB, x.labc = v.LABC;
  x.As = v.AS, x.Asp = v.ASB;
  return x;
}

void store(const PlatedShearSpan& x, Pool& v) {
  v.IB = x.b, v.IH = x.h, v.IA = x.a, v.IAB = x.b1, v.IABB = x.lds, v.ICS = x.fcu, v.ISS = x.bar;
  v.JSS = x.stirrup, v.IDG = x.d, v.JS = x.s, v.JZS = x.legs, v.JTP = x.tp, v.JHP = x.hp, v.JAPB = x.ap_top;
  v.KKJ = x.key, v.KYP = x.fyp, v.NDB = x.db, v.N = x.m, v.NB = x.nb, v.NYB = x.fyb, v.LABC = x.labc;
  v.AS = x.As, v.ASB = x.Asp;
}

void dialog147(int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
  PlatedShearSpan x = plated_shear_span_of(v);
  steel::SDLG415(MODE, LPATH, PATH, NAME, NERR, x);
  store(x, v);
}

DialogRoutine dialog110(Beam110Pool p) {
  return [p](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
             Pool& v) {
    Beam110 x = beam110_of(v, p);
    steel::GPDLGS45(MODE, LPATH, PATH, steel::beam110_type(CODE), NAME, NERR, x);
    store(x, p, v);
  };
}

DialogRoutine dialog155(Slab155Pool p) {
  return [p](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
             Pool& v) {
    Slab155 x = slab155_of(v, p);
    steel::GPDLGS4K(MODE, LPATH, PATH, steel::slab155_type(CODE), NAME, NERR, x);
    store(x, p, v);
  };
}

// Dialog 165 (417, 418): D or Ba in IB2, the tube's wall in TGB, Mm in XM1
// and Mn in XM2.
steel::TubeJacketColumn tube_jacket_of(const Pool& v) {
  steel::TubeJacketColumn x;
  x.D1 = v.IB1, x.D = v.IB2, x.fcu0 = v.IC0, x.fcu_new = v.ICS, x.steel = v.IQH, x.bar = v.IS0;
  x.jacket = v.JGT, x.l0 = v.LH0, x.As = v.AS0, x.t = v.TGB, x.N = v.ZL, x.Mm = v.XM1;
  x.Mn = v.XM2;
  return x;
}

void store(const steel::TubeJacketColumn& x, Pool& v) {
  v.IB1 = x.D1, v.IB2 = x.D, v.IC0 = x.fcu0, v.ICS = x.fcu_new, v.IQH = x.steel, v.IS0 = x.bar;
  v.JGT = x.jacket, v.LH0 = x.l0, v.AS0 = x.As, v.TGB = x.t, v.ZL = x.N, v.XM1 = x.Mm;
  v.XM2 = x.Mn;
}

}  // namespace

void register_steel() {
  using namespace qov::steel;

  // Dialog 132: 401 design, 402 check of the jacketed axial column.
  for (int code : {401, 402})
    hook_routines(code, "GPDLGWBX", dialog132, "QOVWBXF",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOVWBXF(rp, column132_type(CODE), NAME, column132_of(v));
                  });

  // Dialog 101: 403 the steel bonded symmetrically to both faces.
  hook_routines(403, "GPDLG403", dialog403, "QOV403",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOV403(rp, NAME, eccentric_column_of(v));
                });
  // 404 the check with a chosen angle at each corner.
  hook_routines(404, "GPDLG403", dialog403, "QOV404",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOV404(rp, NAME, eccentric_column_of(v));
                });
  // 409 the plate on the tension face of a large-eccentricity column.
  hook_routines(409, "GPDLG403", dialog403, "QOVC409",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVC409(rp, NAME, eccentric_column_of(v));
                });

  // Dialog 119: 410 the plate on the tension face of a large-eccentricity
  // tension member (the fibre types 512 and 513 load it too).
  hook_routines(410, "GPDLG403", dialog403, "QOVC410",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVC410(rp, NAME, eccentric_column_of(v));
                });

  // Dialog 109: 407 design, 408 check of the beam shear with bonded strips.
  for (int code : {407, 408})
    hook_routines(code, "GPDLGV47", dialog109, "QOV0407",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOV0407(rp, hoop_beam_type(CODE), NAME, hoop_beam_of(v));
                  });

  // Dialog 133: 411 design, 412 check of the bonded-hoop column shear.
  for (int code : {411, 412})
    hook_routines(code, "DLGCV411", dialog133, "QOVCV411",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOVCV411(rp, hoop_column_type(CODE), NAME, hoop_column_of(v));
                  });

  // Dialog 165: 417 the axial, 418 the eccentric check of the column in a
  // concrete-filled tube.
  auto dialog165 = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                      int& NERR, Pool& v) {
    steel::TubeJacketColumn x = tube_jacket_of(v);
    DLG417(MODE, LPATH, PATH, tube_jacket_type(CODE), NAME, NERR, x);
    store(x, v);
  };
  hook_routines(417, "DLG417", dialog165, "QOVC417",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVC417(rp, NAME, tube_jacket_of(v));
                });
  hook_routines(418, "DLG417", dialog165, "QOVC418",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVC418(rp, NAME, tube_jacket_of(v));
                });

  // Dialog 110: 405 design, 406 check, 413 angles check.
  const Beam110Pool plates{&Pool::ISS}, angles{&Pool::JSS};
  hook_routines(405, "GPDLGS45", dialog110(plates), "QOV0405",
                [plates](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOV0405(rp, CODE, NAME, beam110_of(v, plates));
                });
  hook_routines(406, "GPDLGS45", dialog110(plates), "QOV0406",
                [plates](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOV0406(rp, CODE, NAME, beam110_of(v, plates));
                });
  hook_routines(413, "GPDLGS45", dialog110(angles), "QOVB413",
                [angles](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVB413(rp, CODE, NAME, beam110_of(v, angles));
                });

  // Dialog 146: 414 the beam with anchored side plates in flexure.
  hook_routines(414, "SDLG414", dialog146, "QOVB414",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVB414(rp, NAME, side_plate_beam_of(v));
                });

  // Dialog 147: 415 the shear check of the beam with anchored side plates.
  hook_routines(415, "SDLG415", dialog147, "QOVBSPV",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVBSPV(rp, NAME, plated_shear_span_of(v));
                });

  // Dialog 155: the slab of 416 here; the fibre type 520 shares the dialog
  // routine and gets its calculation from the fibre group.
  const Slab155Pool plate_slab{&Pool::IC0, &Pool::IS0, &Pool::ISS};
  const Slab155Pool fibre_slab{&Pool::ICS, &Pool::ISS, &Pool::JSS};
  hook_routines(416, "GPDLGS4K", dialog155(plate_slab), "QOVB416",
                [plate_slab](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVB416(rp, CODE, NAME, slab155_of(v, plate_slab));
                });
  TypeRow& row520 = hook(520);
  row520.dialog_hooked = "GPDLGS4K";
  row520.dialog_routine = dialog155(fibre_slab);
}

}  // namespace qov::shell
