// The bonded-steel group's routines in the shell's table of calculation
// types. Dialog 110 (405, 406, 413) keeps the angle section of 413 in JSS and
// of 405 and 406 in ISS; dialog 155 (416, and the fibre type 520) keeps its
// values as its input-data file names them.
#include "methods/steel/gpdlgs45.h"
#include "methods/steel/gpdlgs4k.h"
#include "methods/steel/qovb405.h"
#include "methods/steel/qovb406.h"
#include "methods/steel/qovb413.h"
#include "methods/steel/qovb416.h"
#include "platform/report.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using qov::steel::Beam110;
using qov::steel::Slab155;

// Dialog 155 keeps the grades of 416 in IC0 and IS0, those of the fibre type
// 520 in ICS and ISS with the fibre kind in JSS.
Slab155 slab155_of(const Pool& v, int code) {
  Slab155 x;
  x.h1 = v.IH1, x.h = v.IH, x.bf = v.IBF, x.h2 = v.IH2, x.a = v.IA, x.ap = v.IAB;
  x.fcu = code == 520 ? v.ICS : v.IC0;
  x.bar = code == 520 ? v.ISS : v.IS0;
  x.fibre = code == 520 ? v.JSS : v.ISS;
  x.steel = v.IQH, x.n = v.NK, x.layers = v.NF;
  x.As0 = v.AS, x.As0p = v.ASB, x.Asp = v.SSP, x.M0k = v.XM1, x.M = v.XM2, x.tf = v.TF;
  return x;
}

void store(Pool& v, int code, const Slab155& x) {
  v.IH1 = x.h1, v.IH = x.h, v.IBF = x.bf, v.IH2 = x.h2, v.IA = x.a, v.IAB = x.ap;
  if (code == 520) {
    v.ICS = x.fcu, v.ISS = x.bar, v.JSS = x.fibre, v.NF = x.layers, v.TF = x.tf;
  } else {
    v.IC0 = x.fcu, v.IS0 = x.bar, v.IQH = x.steel;
  }
  v.NK = x.n;
  v.AS = x.As0, v.ASB = x.As0p, v.SSP = x.Asp, v.XM1 = x.M0k, v.XM2 = x.M;
}

Beam110 beam110_of(const Pool& v, int code) {
  Beam110 x;
  x.b = v.IB, x.h = v.IH, x.bf = v.IBF, x.hf = v.IHF, x.a = v.IA, x.ap = v.IAB;
  x.rows = v.KDP, x.seismic = v.KDZ, x.labc = v.LABC, x.fcu = v.IC0, x.bar = v.IS0;
  x.angle = code == 413 ? v.JSS : v.ISS;
  x.steel = v.IQH, x.aa = v.IAA, x.tsp = v.IT;
  x.As0 = v.AS, x.As0p = v.ASB, x.Aspp = v.SSP, x.M0k = v.XM1, x.M = v.XM2;
  return x;
}

void store(Pool& v, int code, const Beam110& x) {
  v.IB = x.b, v.IH = x.h, v.IBF = x.bf, v.IHF = x.hf, v.IA = x.a, v.IAB = x.ap;
  v.KDP = x.rows, v.KDZ = x.seismic, v.LABC = x.labc, v.IC0 = x.fcu, v.IS0 = x.bar;
  (code == 413 ? v.JSS : v.ISS) = x.angle;
  v.IQH = x.steel, v.IAA = x.aa, v.IT = x.tsp;
  v.AS = x.As0, v.ASB = x.As0p, v.SSP = x.Aspp, v.XM1 = x.M0k, v.XM2 = x.M;
}

}  // namespace

void register_steel() {
  using namespace qov::steel;

  // Dialog 110: 405 design, 406 check, 413 angles check.
  auto dialog110 = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                      int& NERR, Pool& v) {
    Beam110 x = beam110_of(v, CODE);
    GPDLGS45(MODE, LPATH, PATH, CODE, NAME, NERR, x);
    store(v, CODE, x);
  };
  hook_routines(405, "GPDLGS45", dialog110, "QOV0405",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOV0405(rp, CODE, NAME, beam110_of(v, CODE));
                });
  hook_routines(406, "GPDLGS45", dialog110, "QOV0406",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOV0406(rp, CODE, NAME, beam110_of(v, CODE));
                });
  hook_routines(413, "GPDLGS45", dialog110, "QOVB413",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVB413(rp, CODE, NAME, beam110_of(v, CODE));
                });

  // Dialog 155: the slab of 416 here; the fibre type 520 shares the dialog
  // routine and gets its calculation from the fibre group.
  auto dialog155 = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                      int& NERR, Pool& v) {
    Slab155 x = slab155_of(v, CODE);
    GPDLGS4K(MODE, LPATH, PATH, CODE, NAME, NERR, x);
    store(v, CODE, x);
  };
  hook_routines(416, "GPDLGS4K", dialog155, "QOVB416",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVB416(rp, CODE, NAME, slab155_of(v, CODE));
                });
  TypeRow& row520 = hook(520);
  row520.dialog_hooked = "GPDLGS4K";
  row520.dialog_routine = dialog155;
}

}  // namespace qov::shell
