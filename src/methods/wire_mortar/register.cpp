// The wire-rope and mortar-layer group's routines in the shell's table of
// calculation types. The pool is read into each routine's input here.
#include "methods/wire_mortar/dlghpfl1.h"
#include "methods/wire_mortar/gpdlg601.h"
#include "methods/wire_mortar/mortar_beam.h"
#include "methods/wire_mortar/qovb602.h"
#include "methods/wire_mortar/qovb80c.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using wire_mortar::MortarBeamInput;

// The pool's variables of dialogs 149 and 126 (the existing bar grade is the
// pool's ISS, the mesh grade its JSS, the side mesh its KSM, M0k its XM1)
// and back.
MortarBeamInput mortar_beam_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS, .DG = v.DG, .JS = v.JS, .KDP = v.KDP,
          .KS = v.KSM, .MC = v.MC, .MH = v.MH, .KDZ = v.KDZ, .LABC = v.LABC, .AS = v.AS,
          .ASB = v.ASB, .XMK = v.XM1, .XM2 = v.XM2};
}
void put_mortar_beam_input(const MortarBeamInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS, v.DG = in.DG, v.JS = in.JS, v.KDP = in.KDP;
  v.KSM = in.KS, v.MC = in.MC, v.MH = in.MH, v.KDZ = in.KDZ, v.LABC = in.LABC, v.AS = in.AS;
  v.ASB = in.ASB, v.XM1 = in.XMK, v.XM2 = in.XM2;
}

// The pool's variables of dialog 120 (the existing bar grade is the pool's
// ISS, the rope grade its JSS, the rows its KGB, M0k its XM1, M its XM2)
// and back.
wire_mortar::MeshBeamInput mesh_beam_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS, .IH1 = v.IH1, .KDP = v.KGB, .KDZ = v.KDZ,
          .LABC = v.LABC, .AS = v.AS, .ASB = v.ASB, .XMK = v.XM1, .Afe = v.XM2, .ERW = v.ERW};
}
void put_mesh_beam_input(const wire_mortar::MeshBeamInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS, v.IH1 = in.IH1, v.KGB = in.KDP;
  v.KDZ = in.KDZ, v.LABC = in.LABC, v.AS = in.AS, v.ASB = in.ASB, v.XM1 = in.XMK;
  v.XM2 = in.Afe, v.ERW = in.ERW;
}

}  // namespace

void register_wire_mortar() {
  using namespace qov::wire_mortar;

  auto dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                   int& NERR, Pool& v) {
    MortarBeamInput in = mortar_beam_input(v);
    DLGHPFL1(MODE, LPATH, PATH, mortar_beam_type(CODE), NAME, in, NERR);
    put_mortar_beam_input(in, v);
  };
  hook_routines(602, "DLGHPFL1", dialog, "QOVB602",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  QOVB602(rp, CODE, NAME, mortar_beam_input(v));
                });
  // Dialog 120 of type 601. Its calculation is QOVFBBM of the bonded-FRP
  // flexure types, hooked with it: it takes mesh_beam_input(v) and, for the
  // values dialog 120 does not hold, its own defined values (never what an
  // earlier dialog left in the pool).
  TypeRow& row601 = hook(601);
  row601.dialog_hooked = "GPDLG601";
  row601.dialog_routine = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                             std::string& NAME, int& NERR, Pool& v) {
    wire_mortar::MeshBeamInput in = mesh_beam_input(v);
    wire_mortar::GPDLG601(MODE, LPATH, PATH, CODE, NAME, in, NERR);
    put_mesh_beam_input(in, v);
  };
  hook_routines(801, "DLGHPFL1", dialog, "QOVB80C",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  QOVB80C(rp, CODE, NAME, mortar_beam_input(v));
                });
}

}  // namespace qov::shell
