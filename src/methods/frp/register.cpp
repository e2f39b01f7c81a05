// The bonded-fibre group's routines in the shell's table of calculation
// types. The pool is read into each routine's input here.
#include "methods/frp/beam_flexure.h"
#include "methods/frp/gpdlgf1.h"
#include "methods/frp/qovfbbm.h"
#include "methods/frp/qovpfrp1.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using frp::BeamFlexureInput;

// The pool's variables of dialog 104 and of QOVFBBM: the bar grade is the
// pool's ISS, the fibre kind its JSS, the bar rows KGB, the moment at
// strengthening XM1.
BeamFlexureInput beam_flexure_input(const Pool& v) {
  return {.IA = v.IA, .IAB = v.IAB, .IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF,
          .IH1 = v.IH1, .IH2 = v.IH2, .NK = v.NK, .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS,
          .KZY = v.KZY, .KDP = v.KGB, .KDZ = v.KDZ, .LABC = v.LABC, .NF = v.NF, .AS = v.AS,
          .ASB = v.ASB, .XMK = v.XM1, .XM2 = v.XM2, .ERW = v.ERW, .TF = v.TF};
}
void put_beam_flexure_input(const BeamFlexureInput& in, Pool& v) {
  v.IA = in.IA, v.IAB = in.IAB, v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF;
  v.IH1 = in.IH1, v.IH2 = in.IH2, v.NK = in.NK, v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS;
  v.KZY = in.KZY, v.KGB = in.KDP, v.KDZ = in.KDZ, v.LABC = in.LABC, v.NF = in.NF, v.AS = in.AS;
  v.ASB = in.ASB, v.XM1 = in.XMK, v.XM2 = in.XM2, v.ERW = in.ERW, v.TF = in.TF;
}

}  // namespace

void register_frp() {
  using namespace qov::frp;

  auto dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                   int& NERR, Pool& v) {
    BeamFlexureInput in = beam_flexure_input(v);
    GPDLGF1(MODE, LPATH, PATH, beam_flexure_type(CODE), NAME, in, NERR);
    put_beam_flexure_input(in, v);
  };
  hook_routines(501, "GPDLGF1", dialog, "QOVFBBM",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  BeamFlexureInput in = beam_flexure_input(v);
                  QOVFBBM(rp, TensionLayer::FibreSheet, CODE, NAME, in);
                  put_beam_flexure_input(in, v);
                });
  // The hollow-core slab of 520: its dialog 155 (GPDLGS4K) is hooked by the
  // bonded-steel group and fills the same pool variables that
  // beam_flexure_input reads (h1, h2 and the holes in IH1, IH2 and NK, the
  // grades in ICS and ISS, the fibre kind in JSS, M0k in XM1). The slab is
  // given one row of bars; the pool's own bar rows stay as they are.
  TypeRow& row520 = hook(520);
  row520.calc_hooked = "QOVFBBM";
  row520.calc_routine = [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
    BeamFlexureInput in = beam_flexure_input(v);
    in.KDP = 1;
    QOVFBBM(rp, TensionLayer::SlabSheet, CODE, NAME, in);
    const int rows = v.KGB;
    put_beam_flexure_input(in, v);
    v.KGB = rows;
  };
  hook_routines(518, "GPDLGF1", dialog, "QOVPFRP1",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  BeamFlexureInput in = beam_flexure_input(v);
                  QOVPFRP1(rp, CODE, NAME, in);
                  put_beam_flexure_input(in, v);
                });
}

}  // namespace qov::shell
