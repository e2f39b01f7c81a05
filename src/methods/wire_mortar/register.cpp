// The wire-rope and mortar-layer group's routines in the shell's table of
// calculation types. The pool is read into each routine's input here.
#include "methods/frp/qovfbbm.h"
#include "methods/wire_mortar/dlg603.h"
#include "methods/wire_mortar/dlg802.h"
#include "methods/wire_mortar/dlg113.h"
#include "methods/wire_mortar/dlgcp115.h"
#include "methods/wire_mortar/dlgf605.h"
#include "methods/wire_mortar/dlghpfl1.h"
#include "methods/wire_mortar/dlgcv807.h"
#include "methods/wire_mortar/dlg808.h"
#include "methods/wire_mortar/dlg809.h"
#include "methods/wire_mortar/dlg804.h"
#include "methods/wire_mortar/gpdlg601.h"
#include "methods/wire_mortar/gpdlg111.h"
#include "methods/wire_mortar/gpdlg805.h"
#include "methods/wire_mortar/gpdlgrs.h"
#include "methods/wire_mortar/hpfl_column.h"
#include "methods/wire_mortar/hpfl_members.h"
#include "methods/wire_mortar/mortar_beam.h"
#include "methods/wire_mortar/qovb602.h"
#include "methods/wire_mortar/qovb80c.h"
#include "methods/wire_mortar/qovb1101.h"
#include "methods/wire_mortar/qovb1102.h"
#include "methods/wire_mortar/qovc805.h"
#include "methods/wire_mortar/qovc806.h"
#include "methods/wire_mortar/qovc1105.h"
#include "methods/wire_mortar/qovchara.h"
#include "methods/wire_mortar/qovf605.h"
#include "methods/wire_mortar/qovbv603.h"
#include "methods/wire_mortar/qovbv802.h"
#include "methods/wire_mortar/qovbv113.h"
#include "methods/wire_mortar/qovcv807.h"
#include "methods/wire_mortar/qovbw808.h"
#include "methods/wire_mortar/qovbf809.h"
#include "methods/wire_mortar/qovc803.h"
#include "methods/wire_mortar/qovc804.h"
#include "methods/wire_mortar/rope_beam.h"
#include "methods/wire_mortar/shear_beam.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using wire_mortar::MortarBeamInput;
using wire_mortar::MeshBeamInput;
using wire_mortar::LayerShearInput;
using wire_mortar::MeshShearInput;
using wire_mortar::RopeShearInput;
using wire_mortar::ColumnShearInput;
using wire_mortar::CrackWidthInput;
using wire_mortar::DeflectionInput;
using wire_mortar::AxialMemberInput;
using wire_mortar::RopeBeamInput;
using wire_mortar::HpflColumnInput;
using wire_mortar::WireWindingInput;
using wire_mortar::MeshDeflectionInput;
using wire_mortar::RopeColumnInput;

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
MeshBeamInput mesh_beam_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS, .IH1 = v.IH1, .KDP = v.KGB, .KDZ = v.KDZ,
          .LABC = v.LABC, .AS = v.AS, .ASB = v.ASB, .XMK = v.XM1, .Afe = v.XM2, .ERW = v.ERW};
}
void put_mesh_beam_input(const MeshBeamInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS, v.IH1 = in.IH1, v.KGB = in.KDP;
  v.KDZ = in.KDZ, v.LABC = in.LABC, v.AS = in.AS, v.ASB = in.ASB, v.XM1 = in.XMK;
  v.XM2 = in.Afe, v.ERW = in.ERW;
}

// The pool's variables of dialog 118 (the rope grade is the pool's JSS, V or
// Arw/srw its V) and back.
MeshShearInput mesh_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IHF = v.IHF, .IT = v.IT, .IA = v.IA, .IC0 = v.IC0,
          .IS0 = v.IS0, .ISS = v.JSS, .IDG = v.IDG, .JZS = v.JZS, .JS = v.JS, .JIZONG = v.JIZONG,
          .KDZ = v.KDZ, .KGB = v.KGB, .KKJ = v.KKJ, .KZY = v.KZY, .LABC = v.LABC, .LDIS = v.LDIS,
          .VB = v.V};
}
void put_mesh_shear_input(const MeshShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IHF = in.IHF, v.IT = in.IT, v.IA = in.IA, v.IC0 = in.IC0;
  v.IS0 = in.IS0, v.JSS = in.ISS, v.IDG = in.IDG, v.JZS = in.JZS, v.JS = in.JS;
  v.JIZONG = in.JIZONG, v.KDZ = in.KDZ, v.KGB = in.KGB, v.KKJ = in.KKJ, v.KZY = in.KZY;
  v.LABC = in.LABC, v.LDIS = in.LDIS, v.V = in.VB;
}

// The pool's variables of dialog 127 (the mesh spacing is the pool's ISH,
// V0k its V) and back.
LayerShearInput layer_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IHF = v.IHF, .IA = v.IA, .IC0 = v.IC0, .IS0 = v.IS0,
          .ISS = v.ISS, .IDG = v.IDG, .JDG = v.JDG, .JS = v.JS, .JZS = v.JZS, .ISV = v.ISH,
          .MC = v.MC, .MH = v.MH, .JIZONG = v.JIZONG, .KDZ = v.KDZ, .KGB = v.KGB, .LABC = v.LABC,
          .LDIS = v.LDIS, .V = v.V};
}
void put_layer_shear_input(const LayerShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IHF = in.IHF, v.IA = in.IA, v.IC0 = in.IC0, v.IS0 = in.IS0;
  v.ISS = in.ISS, v.IDG = in.IDG, v.JDG = in.JDG, v.JS = in.JS, v.JZS = in.JZS, v.ISH = in.ISV;
  v.MC = in.MC, v.MH = in.MH, v.JIZONG = in.JIZONG, v.KDZ = in.KDZ, v.KGB = in.KGB;
  v.LABC = in.LABC, v.LDIS = in.LDIS, v.V = in.V;
}

// The pool's variables of dialog 125 (the rope strength is the pool's JSS,
// the rope height its IHF, V or sr its V) and back.
RopeShearInput rope_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IHF = v.IHF, .IT = v.IT, .IA = v.IA, .IC0 = v.IC0,
          .IS0 = v.IS0, .ISS = v.JSS, .IDG = v.IDG, .JZS = v.JZS, .JS = v.JS, .JIZONG = v.JIZONG,
          .KKJ = v.KKJ, .KZY = v.KZY, .LDIS = v.LDIS, .DG = v.DG, .VB = v.V};
}
void put_rope_shear_input(const RopeShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IHF = in.IHF, v.IT = in.IT, v.IA = in.IA, v.IC0 = in.IC0;
  v.IS0 = in.IS0, v.JSS = in.ISS, v.IDG = in.IDG, v.JZS = in.JZS, v.JS = in.JS;
  v.JIZONG = in.JIZONG, v.KKJ = in.KKJ, v.KZY = in.KZY, v.LDIS = in.LDIS, v.DG = in.DG;
  v.V = in.VB;
}

// The pool's variables of dialog 129 (the stirrup diameter is the pool's
// IDG, the mesh bar's its JDG, H_n its LC, N its ZL, V0k its V, the increase
// of the axial capacity its E0) and back.
ColumnShearInput column_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .IT = v.IT, .IC0 = v.IC0, .IS0 = v.IS0,
          .ISS = v.ISS, .MC = v.MC, .LC = v.LC, .ISH = v.ISH, .JS = v.JS, .IDG = v.IDG,
          .JDG = v.JDG, .JZS = v.JZS, .KDZ = v.KDZ, .LABC = v.LABC, .ZL = v.ZL, .V = v.V,
          .DN = v.E0};
}
void put_column_shear_input(const ColumnShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.IT = in.IT, v.IC0 = in.IC0, v.IS0 = in.IS0;
  v.ISS = in.ISS, v.MC = in.MC, v.LC = in.LC, v.ISH = in.ISH, v.JS = in.JS, v.IDG = in.IDG;
  v.JDG = in.JDG, v.JZS = in.JZS, v.KDZ = in.KDZ, v.LABC = in.LABC, v.ZL = in.ZL, v.V = in.V;
  v.E0 = in.DN;
}

// The pool's variables of dialog 113 (the mortar grade is the pool's ICS,
// E_sm its ERW, M_q its XM2) and back.
CrackWidthInput crack_width_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .IC = v.IC, .IT = v.IT, .ICS = v.ICS, .IH1 = v.IH1,
          .IH2 = v.IH2, .IDG = v.IDG, .IB1 = v.IB1, .IB2 = v.IB2, .IBD = v.IBD, .IBF = v.IBF,
          .KZY = v.KZY, .ES = v.ES, .EM = v.ERW, .XM2 = v.XM2};
}
void put_crack_width_input(const CrackWidthInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.IC = in.IC, v.IT = in.IT, v.ICS = in.ICS;
  v.IH1 = in.IH1, v.IH2 = in.IH2, v.IDG = in.IDG, v.IB1 = in.IB1, v.IB2 = in.IB2;
  v.IBD = in.IBD, v.IBF = in.IBF, v.KZY = in.KZY, v.ES = in.ES, v.ERW = in.EM, v.XM2 = in.XM2;
}

// The pool's variables of dialog 114 (the concrete grade is the pool's ICS,
// the existing bar grade its ISS, the strengthening bar grade its JSS, M0q
// its XM1, Mq its XM2) and back.
DeflectionInput deflection_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .IAB = v.IAB, .IT = v.IT, .ICS = v.ICS,
          .ISS = v.ISS, .JSS = v.JSS, .MC = v.MC, .IDG = v.IDG, .LH0 = v.LH0, .IBD = v.IBD,
          .IBF = v.IBF, .AS = v.AS, .ASB = v.ASB, .XM1 = v.XM1, .XM2 = v.XM2};
}
void put_deflection_input(const DeflectionInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.IAB = in.IAB, v.IT = in.IT, v.ICS = in.ICS;
  v.ISS = in.ISS, v.JSS = in.JSS, v.MC = in.MC, v.IDG = in.IDG, v.LH0 = in.LH0, v.IBD = in.IBD;
  v.IBF = in.IBF, v.AS = in.AS, v.ASB = in.ASB, v.XM1 = in.XM1, v.XM2 = in.XM2;
}

// The pool's variables of dialog 137 for 803 and 804 (the mortar grade is
// the pool's ICS, A'se its AS, N0k its ZL) and back.
AxialMemberInput axial_member_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IT = v.IT, .IC = v.IC, .IC0 = v.IC0, .IS0 = v.IS0,
          .ICS = v.ICS, .ISS = v.ISS, .JSS = v.JSS, .IDG = v.IDG, .IRS = v.IRS, .ISH = v.ISH,
          .LH0 = v.LH0, .AS0 = v.AS0, .ASE = v.AS, .ZL = v.ZL};
}
void put_axial_member_input(const AxialMemberInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IT = in.IT, v.IC = in.IC, v.IC0 = in.IC0, v.IS0 = in.IS0;
  v.ICS = in.ICS, v.ISS = in.ISS, v.JSS = in.JSS, v.IDG = in.IDG, v.IRS = in.IRS;
  v.ISH = in.ISH, v.LH0 = in.LH0, v.AS0 = in.AS0, v.AS = in.ASE, v.ZL = in.ZL;
}

// The pool's variables of dialog 124 (the existing bar grade is the pool's
// ISS, the rope strength its JSS, the soffit ropes its IBD, the side ropes
// its IHN, M its XM2) and back.
RopeBeamInput rope_beam_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS, .JS = v.JS, .KDG = v.IBD, .KCG = v.IHN,
          .KZY = v.KZY, .DG = v.DG, .AS = v.AS, .ASB = v.ASB, .XM = v.XM2};
}
void put_rope_beam_input(const RopeBeamInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS, v.JS = in.JS, v.IBD = in.KDG, v.IHN = in.KCG;
  v.KZY = in.KZY, v.DG = in.DG, v.AS = in.AS, v.ASB = in.ASB, v.XM2 = in.XM;
}

// The pool's variables of dialogs 153 and 116, by their names, and back.
HpflColumnInput hpfl_column_input(const Pool& v) {
  return {.IA = v.IA, .IB = v.IB, .IH = v.IH, .IC0 = v.IC0, .IS0 = v.IS0, .ISS = v.ISS,
          .IDG = v.IDG, .KZY = v.KZY, .IRS = v.IRS, .ISH = v.ISH, .IT = v.IT, .KDZ = v.KDZ,
          .LABC = v.LABC, .LH0 = v.LH0, .AS0 = v.AS0, .E0 = v.E0, .ZL = v.ZL, .ASB = v.ASB,
          .XM1 = v.XM1};
}
void put_hpfl_column_input(const HpflColumnInput& in, Pool& v) {
  v.IA = in.IA, v.IB = in.IB, v.IH = in.IH, v.IC0 = in.IC0, v.IS0 = in.IS0, v.ISS = in.ISS;
  v.IDG = in.IDG, v.KZY = in.KZY, v.IRS = in.IRS, v.ISH = in.ISH, v.IT = in.IT, v.KDZ = in.KDZ;
  v.LABC = in.LABC, v.LH0 = in.LH0, v.AS0 = in.AS0, v.E0 = in.E0, v.ZL = in.ZL, v.ASB = in.ASB;
  v.XM1 = in.XM1;
}

// The pool's variables of dialog 121, by their names, and back.
WireWindingInput wire_winding_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .ICS = v.ICS, .ISS = v.ISS, .IA = v.IA, .ID = v.ID,
          .IDS = v.IDS, .JS = v.JS, .JSS = v.JSS, .IRS = v.IRS, .NB = v.NB, .NH = v.NH};
}
void put_wire_winding_input(const WireWindingInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.ICS = in.ICS, v.ISS = in.ISS, v.IA = in.IA, v.ID = in.ID;
  v.IDS = in.IDS, v.JS = in.JS, v.JSS = in.JSS, v.IRS = in.IRS, v.NB = in.NB, v.NH = in.NH;
}

// The pool's variables of dialog 111 (the side spacing is the pool's KSM,
// M0k its XM2, Mq its XM1) and back.
MeshDeflectionInput mesh_deflection_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .IT = v.IT, .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .JS = v.JS, .KS = v.KSM,
          .MH = v.MH, .LH0 = v.LH0, .DG = v.DG, .AS = v.AS, .ASB = v.ASB, .XM0 = v.XM2,
          .XMK = v.XM1, .ERW = v.ERW};
}
void put_mesh_deflection_input(const MeshDeflectionInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.IT = in.IT, v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.JS = in.JS, v.KSM = in.KS;
  v.MH = in.MH, v.LH0 = in.LH0, v.DG = in.DG, v.AS = in.AS, v.ASB = in.ASB, v.XM2 = in.XM0;
  v.XM1 = in.XMK, v.ERW = in.ERW;
}

// The pool's variables of dialog 136 (the rope strength is the pool's IQH)
// and back.
RopeColumnInput rope_column_input(const Pool& v) {
  return {.IA = v.IA, .IB = v.IB, .IH = v.IH, .ICS = v.ICS, .ISS = v.ISS, .JSS = v.JSS,
          .IGS = v.IQH, .IDG = v.IDG, .JS = v.JS, .ISR = v.ISR, .NB = v.NB, .NH = v.NH,
          .LH0 = v.LH0, .AS = v.AS, .DG = v.DG};
}
void put_rope_column_input(const RopeColumnInput& in, Pool& v) {
  v.IA = in.IA, v.IB = in.IB, v.IH = in.IH, v.ICS = in.ICS, v.ISS = in.ISS, v.JSS = in.JSS;
  v.IQH = in.IGS, v.IDG = in.IDG, v.JS = in.JS, v.ISR = in.ISR, v.NB = in.NB, v.NH = in.NH;
  v.LH0 = in.LH0, v.AS = in.AS, v.DG = in.DG;
}

// The input of QOVFBBM for a wire-rope mesh, read from dialog 120's values
// only: what the dialog does not hold (the slab's h2 and holes, the member
// importance, the sheet layers and thickness) is 0, whatever an earlier type
// left in the pool; the routine reads the side-mesh height from IH1.
frp::BeamFlexureInput mesh_flexure_input(const MeshBeamInput& in) {
  return {.IA = in.IA, .IAB = in.IAB, .IB = in.IB, .IH = in.IH, .IBF = in.IBF, .IHF = in.IHF,
          .IH1 = in.IH1, .IH2 = 0, .NK = 0, .ICS = in.ICS, .IS0 = in.IS0, .ISS = in.ISS,
          .KZY = 0, .KDP = in.KDP, .KDZ = in.KDZ, .LABC = in.LABC, .NF = 0, .AS = in.AS,
          .ASB = in.ASB, .XMK = in.XMK, .XM2 = in.Afe, .ERW = in.ERW, .TF = 0.0f};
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
  // Dialog 120 of type 601 and its calculation, QOVFBBM of the bonded-FRP
  // flexure types with a wire-rope mesh at the soffit. In seismic design the
  // routine turns M into gamma_Ra*M; that goes back into the pool's M.
  hook_routines(
      601, "GPDLG601",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        MeshBeamInput in = mesh_beam_input(v);
        GPDLG601(MODE, LPATH, PATH, CODE, NAME, in, NERR);
        put_mesh_beam_input(in, v);
      },
      "QOVFBBM",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        frp::BeamFlexureInput in = mesh_flexure_input(mesh_beam_input(v));
        frp::QOVFBBM(rp, frp::TensionLayer::WireRopeMesh, CODE, NAME, in);
        v.XM2 = in.XM2;
      });
  // Dialog 118 of types 603 and 604 and their calculation.
  for (int code : {603, 604})
    hook_routines(
        code, "DLG603",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          MeshShearInput in = mesh_shear_input(v);
          DLG603(MODE, LPATH, PATH, mesh_shear_type(CODE), NAME, in, NERR);
          put_mesh_shear_input(in, v);
        },
        "QOVBV603",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVBV603(rp, mesh_shear_type(CODE), NAME, mesh_shear_input(v));
        });
  hook_routines(801, "DLGHPFL1", dialog, "QOVB80C",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  QOVB80C(rp, CODE, NAME, mortar_beam_input(v));
                });
  // Dialog 125 of types 1103 and 1104 and their calculation.
  for (int code : {1103, 1104})
    hook_routines(
        code, "DLG113",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          RopeShearInput in = rope_shear_input(v);
          DLG113(MODE, LPATH, PATH, rope_shear_type(CODE), NAME, in, NERR);
          put_rope_shear_input(in, v);
        },
        "QOVBV113",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVBV113(rp, rope_shear_type(CODE), NAME, rope_shear_input(v));
        });
  // Dialog 124 of types 1101 and 1102 and their calculations.
  auto rope_beam_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                             std::string& NAME, int& NERR, Pool& v) {
    RopeBeamInput in = rope_beam_input(v);
    GPDLG111(MODE, LPATH, PATH, rope_beam_type(CODE), NAME, in, NERR);
    put_rope_beam_input(in, v);
  };
  hook_routines(1101, "GPDLG111", rope_beam_dialog, "QOVB1101",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVB1101(rp, CODE, NAME, rope_beam_input(v));
                });
  hook_routines(1102, "GPDLG111", rope_beam_dialog, "QOVB1102",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVB1102(rp, CODE, NAME, rope_beam_input(v));
                });
  // Dialogs 153 and 116 of types 805 and 806 and their calculations; the
  // calculation may clear KZY and put gamma_Ra Mm into E0.
  auto hpfl_column_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                               std::string& NAME, int& NERR, Pool& v) {
    HpflColumnInput in = hpfl_column_input(v);
    GPDLG805(MODE, LPATH, PATH, hpfl_column_type(CODE), NAME, in, NERR);
    put_hpfl_column_input(in, v);
  };
  hook_routines(805, "GPDLG805", hpfl_column_dialog, "QOVC805",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  HpflColumnInput in = hpfl_column_input(v);
                  QOVC805(rp, NAME, in);
                  put_hpfl_column_input(in, v);
                });
  hook_routines(806, "GPDLG805", hpfl_column_dialog, "QOVC806",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  HpflColumnInput in = hpfl_column_input(v);
                  QOVC806(rp, NAME, in);
                  put_hpfl_column_input(in, v);
                });
  // Dialog 121 of type 701 and its calculation.
  hook_routines(
      701, "GPDLGRS",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        WireWindingInput in = wire_winding_input(v);
        GPDLGRS(MODE, LPATH, PATH, NAME, in, NERR);
        put_wire_winding_input(in, v);
      },
      "QOVCHARA",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVCHARA(rp, NAME, wire_winding_input(v));
      });
  // Dialog 111 of type 605 and its calculation.
  hook_routines(
      605, "DLGF605",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        MeshDeflectionInput in = mesh_deflection_input(v);
        DLGF605(MODE, LPATH, PATH, CODE, NAME, in, NERR);
        put_mesh_deflection_input(in, v);
      },
      "QOVF605",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVF605(rp, NAME, mesh_deflection_input(v));
      });
  // Dialog 136 of type 1105 and its calculation.
  hook_routines(
      1105, "DLGCP115",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        RopeColumnInput in = rope_column_input(v);
        DLGCP115(MODE, LPATH, PATH, NAME, in, NERR);
        put_rope_column_input(in, v);
      },
      "QOVC1105",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVC1105(rp, NAME, rope_column_input(v));
      });
  // Dialog 127 of type 802 and its calculation.
  hook_routines(
      802, "DLG802",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        LayerShearInput in = layer_shear_input(v);
        DLG802(MODE, LPATH, PATH, NAME, in, NERR);
        put_layer_shear_input(in, v);
      },
      "QOVBV802",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVBV802(rp, NAME, layer_shear_input(v));
      });
  // Dialog 129 of type 807 and its calculation.
  hook_routines(
      807, "DLGCV807",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        ColumnShearInput in = column_shear_input(v);
        DLGCV807(MODE, LPATH, PATH, NAME, in, NERR);
        put_column_shear_input(in, v);
      },
      "QOVCV807",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVCV807(rp, NAME, column_shear_input(v));
      });
  // Dialog 113 of type 808 and its calculation.
  hook_routines(
      808, "DLG808",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        CrackWidthInput in = crack_width_input(v);
        DLG808(MODE, LPATH, PATH, NAME, in, NERR);
        put_crack_width_input(in, v);
      },
      "QOVBW808",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVBW808(rp, NAME, crack_width_input(v));
      });
  // Dialog 114 of type 809 and its calculation.
  hook_routines(
      809, "DLG809",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        DeflectionInput in = deflection_input(v);
        DLG809(MODE, LPATH, PATH, NAME, in, NERR);
        put_deflection_input(in, v);
      },
      "QOVBF809",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVBF809(rp, NAME, deflection_input(v));
      });
  // Dialog 137 of types 803 and 804 and their calculations; the preview of
  // 804 redrawn on field changes is this group's.
  auto axial_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                         int& NERR, Pool& v) {
    AxialMemberInput in = axial_member_input(v);
    DLG804(MODE, LPATH, PATH, axial_type(CODE), NAME, in, NERR);
    put_axial_member_input(in, v);
  };
  hook_routines(803, "DLG804", axial_dialog, "QOVC803",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVC803(rp, NAME, axial_member_input(v));
                });
  hook_routines(804, "DLG804", axial_dialog, "QOVC804",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVC804(rp, NAME, axial_member_input(v));
                });
}

}  // namespace qov::shell
