// The input pool and the preview variables: the two records of named
// variables that the shell keeps for the whole run.
//
// The input pool is the one set of input values that the calculate button
// hands from a type's dialog routine (accept mode) to its calculation
// routine(s). Every variable starts at zero (the text empty) and is never
// reset: it keeps the last value any routine stored in it, across
// calculations and across types. A variable keeps its name and type in every
// type; some carry another quantity in some types (noted below). Lengths mm,
// areas mm², forces kN, moments kN·m, concrete grades by cube strength (C30 is
// 30), bar grades by yield class, structural steel by index 1-5 (Q235-Q460).
//
// The preview variables are the main program's own record of the same names:
// a type's dialog routine loads them in fill mode when its dialog opens, and
// the preview redraw reads some of them back from the dialog's fields. JD, JZS
// and KCF are the main program's and are passed to the button handler, which
// uses them as its pool variables of those names.
#pragma once
#include <string>

namespace qov::shell {

struct Pool {
  int HB = 0;       // beam height h_b at the joint
  int IA = 0;       // distance a_s of the tension bars' centroid from the face;
                    // cover c in 115, 516/517, 701, 1105
  int IAA = 0;      // distance a_a of the added steel; tendon draw-in at the anchorage in 301/303 and 519/522
  int IAB = 0;      // distance a'_s of the compression bars' centroid
  int IABB = 0;     // distance of a load or support (414, 415, 1202)
  int IALF = 0;     // angle alpha_v of the shear-force direction (degrees)
  int IAP = 0;      // distance a_p of the prestressing tendon
  int IAS = 0;      // bar spacing s2 of the circular column
  int IB = 0;       // section width b; width after enlargement in 108/109; replacement thickness in 202/203
  int IB0 = 0;      // existing width b0
  int IB1 = 0;      // existing width b1 or diameter D1; cover c in 901-905
  int IB2 = 0;      // second width b2 (jacket or added width)
  int IBB = 0;      // wall boundary width
  int IBD = 0;      // number of soffit ropes or bars
  int IBF = 0;      // flange width b'f (0 = no flange)
  int IC = 0;       // cover or side distance c
  int IC0 = 0;      // concrete grade of the existing member
  int ICS = 0;      // concrete grade of the new concrete or mortar
  int ID = 0;       // wire or hoop diameter
  int ID1 = 0;      // existing diameter D1
  int ID2 = 0;      // diameter D2 after enlargement
  int IDG = 0;      // stirrup diameter (7 stands for 6.5)
  int IDG1 = 0;     // second stirrup diameter
  int IDH = 0;      // added depth d of the compression zone
  int IDS = 0;      // wire diameter
  int IE = 0;       // eccentricity e of the anchor force
  int IE1 = 0;      // end eccentricity e1 of the circular column (read by 514; no routine sets it)
  int IE2 = 0;      // end eccentricity e2 of the circular column (read by 514; no routine sets it)
  int IEC = 0;      // joint eccentricity e
  int IEF = 0;      // elastic modulus E_f of the fibre sheet (N/mm²), chosen from a list
  int IFX = 0;      // design strength of the steel section (selection)
  int IGM = 0;      // anchorage kind of the fibre strips
  int IH = 0;       // section height h; height after enlargement in 108/109; diameter D in 514
  int IH0 = 0;      // existing height h0 (108, 109, 201-203) or effective depth h0 (103-107)
  int IH01 = 0;     // existing effective depth h01
  int IH1 = 0;      // existing height h1; cover c in 901-905
  int IH2 = 0;      // second height h2
  int IHB = 0;      // wall boundary height
  int IHEF = 0;     // anchor embedment depth h_ef
  int IHF = 0;      // flange thickness h'f (0 = no flange)
  int IHN = 0;      // replacement depth h_n
  int IHSP = 0;     // vertical height h_sp of the bonded strips
  int ING0 = 0;     // strip value of 407/408
  int IQH = 0;      // structural-steel grade index
  int IRS = 0;      // corner radius r
  int IS0 = 0;      // grade of the existing bars
  int ISGMP = 0;    // prestress sigma'_p of the strut (MPa)
  int ISH = 0;      // mesh spacing s_h
  int ISR = 0;      // rope spacing s_r
  int ISS = 0;      // grade of the new bars; fibre kind in 510-513
  int IT = 0;       // thickness t: flange height of T and I beams (103-107), added thickness (118),
                    // plate thickness (405, 406, 413), mortar layer (6xx, 8xx)
  int IU = 0;       // tendon deviation u
  int IW = 0;       // steel strip width
  int JAP = 0;      // side-plate dimension
  int JAPB = 0;     // side-plate dimension
  int JBF = 0;      // fibre sheet width b_f
  int JC = 0;       // value c of the post-installed bars
  int JD = 0;       // edge distance c1 (anchors); number of anchor rows (1005/1006)
  int JDG = 0;      // diameter of the new stirrups
  int JFF = 0;      // fibre value of 515-517
  int JG = 0;       // stirrup diameter of the existing member
  int JG1 = 0;      // second stirrup diameter of the joint
  int JGT = 0;      // steel tube grade index
  int JHJ = 0;      // fibre value
  int JHP = 0;      // side-plate height
  int JIZONG = 0;   // flag: concentrated load dominates
  int JJG = 0;      // fibre strip value
  int JL = 0;       // anchor edge distance on the left
  int JR = 0;       // anchor edge distance on the right
  int JS = 0;       // stirrup spacing s
  int JS0 = 0;      // spacing s1 of the existing stirrups (selection)
  int JS1 = 0;      // spacing s1
  int JS2 = 0;      // spacing s2
  int JSF = 0;      // fibre strip clear spacing
  int JSS = 0;      // grade of the new stirrups
  int JSSP = 0;     // stirrup value of 407/408
  int JSW = 0;      // spacing s of the high-strength wire ropes (901, 902)
  int JTOP = 0;     // far edge distance set by the dialog routine: 600, or the whole part of
                    // 1.5 IHEF + 1 when 1.5 IHEF exceeds 600
  int JTP = 0;      // side-plate thickness
  int JWF = 0;      // fibre strip width
  int JXW = 0;      // fibre value
  int JZS = 0;      // number of stirrup legs (anchors: number of anchors)
  int KBF = 0;      // fibre flag of 503/504
  int KBS = 0;      // side-plate value
  int KCF = 0;      // repeated-load flag (check box "重复荷载")
  int KD = 0;       // flag of the post-installed bars
  int KDMG = 0;     // joint already damaged by an earthquake (check box; 901, 902)
  int KD9 = 0;      // joint of a grade-one frame of intensity 9 (check box; 903-905)
  int KDP = 0;      // bar layers: one row or two (radio)
  int KDS = 0;      // low-relaxation strand flag (301/303); plate value (414)
  int KDZ = 0;      // seismic-design flag (check box "抗震设计"); tensioning method in 305-307
  int KGB = 0;      // span-to-depth ratio above 2.5 (check box); one-row radio in 501, 518, 601
  int KKJ = 0;      // member flag: frame beam or cantilever, or independent beam (check box)
  int KL = 0;       // beam cracked before strengthening
  int KS = 0;       // support layout (selection 1 to 3)
  int KSBM = 0;     // joint with a beam on one side only
  int KSBM1 = 0;    // joint with a beam on one side only in the direction being verified (check box)
  int KSM = 0;      // side-mesh bars (number or spacing)
  int KTB = 0;      // side-plate value
  int KYP = 0;      // side-plate value
  int KZY = 0;      // important-member flag and similar flags
  int L2 = 0;       // horizontal length l2 of the tendon
  int LABC = 0;     // building class A, B, C (1, 2, 3)
  int LB = 0;       // beam width b_b at the joint
  int LC = 0;       // column length l_c or clear height H_n
  int LD = 0;       // seismic intensity choice: 1 = 6 degrees or less, 2 = 7 degrees, 3 = 8 degrees
  int LDIS = 0;     // distance of the concentrated load from the support
  int LF = 0;       // a length of the fibre and anchor types
  int LH0 = 0;      // computation length l0 or span
  int LX = 0;       // tendon tensioning length
  int MC = 0;       // mesh value
  int MGH = 0;      // anchor settlement
  int MH = 0;       // mesh value
  int MPP = 0;      // anchor product number
  int MZ1 = 0;      // bars per layer (second layer)
  int MZS = 0;      // bars per layer
  int N = 0;        // number of plates or bolts
  int NB = 0;       // number of legs or rows
  int NDB = 0;      // bolt diameter
  int NF = 0;       // number of fibre layers
  int NH = 0;       // number of stirrup legs along h
  int NK = 0;       // number of holes of a hollow-core slab
  int NSB = 0;      // side-plate value
  int NYB = 0;      // side-plate value
  float ALF = 0;    // exponent alpha of the tension-shear interaction check
  float AP = 0;     // tendon area A_p; fibre area in 519/522
  float AS = 0;     // area of the new bars A_s; moment in 120 and 514
  float AS0 = 0;    // area of the existing tension bars A_s0
  float AS0B = 0;   // area of the existing compression bars A'_s0
  float ASB = 0;    // area of the compression bars A'_s
  float ASBB = 0;   // support negative bars
  float ASCB = 0;   // mid-span negative bars
  float DEQ = 0;    // equivalent diameter or fibre value
  float DG = 0;     // wire or rope diameter
  float DJM = 0;    // anchor value
  float E0 = 0;     // eccentricity e0, or a second force (404: Mm; 513: N; 1203/1204: N)
  float E0A = 0;    // moment M of 513
  float EPSF = 0;   // fibre strain 0.0035 or 0.0045, set from the member-importance selection
  float ERW = 0;    // modulus value
  float ES = 0;     // steel modulus E_s
  float ETA = 0;    // joint factor eta
  float GRE = 0;    // seismic adjustment factor gamma_RE chosen by radio (0.8 or 0.75)
  float HF = 0;     // fibre value
  float HFB = 0;    // fibre value
  float PBR = 0;    // post-installed bar value; fibre value in 519/522
  float PJLMIN = 0; // minimum reinforcement ratio
  float PLD = 0;    // mid-span load increment Delta P
  float PSW = 0;    // post-installed bar value
  float PTS = 0;    // anchor or post-installed bar value
  float RHOV = 0;   // target volumetric hoop ratio
  float RK = 0;     // factor K
  float SCC = 0;    // prestress level
  float SCV = 0;    // wall value
  float SSP = 0;    // prestress level (301-303); plate spacing s_p (405, 406, 413)
  float TF = 0;     // fibre sheet thickness t_f
  float TGB = 0;    // steel tube wall thickness t
  float THE = 0;    // tendon angle theta (rad)
  float TT = 0;     // torque T (1005/1006); layer thickness (516/517)
  float UMU = 0;    // friction factor mu
  float V = 0;      // shear force V; A_sv/s in 103-107
  float VC = 0;     // concrete shear resistance
  float VI = 0;     // initial shear force V_i
  float VL = 0;     // shear action on one anchor
  float VW = 0;     // wall shear force V
  float XM1 = 0;    // first moment (M1, Mn, Mok); new A'_s in 112
  float XM2 = 0;    // second moment (M2, Mm, M); eccentricity e0 (403, 409, 410, 510-512, 805);
                    // shear V_y (411, 412); Delta N (113, 114, 121)
  float XMK = 0;    // characteristic moment M_k
  float XMQ = 0;    // load increment Delta q
  float ZL = 0;     // axial force N (compression positive; tension in 410 and 512)
  float ZLC = 0;    // concrete tension resistance
  float ZLK = 0;    // axial force before strengthening N_ok
  std::string MXH;   // anchor size " M6" to "M32" (3 columns)
};

// The preview variables: the names of the pool, and five that only the
// preview redraw uses.
struct PreviewVars : Pool {
  int JU = 0;         // upper edge distance of an anchor group
  int NBAR = 0;       // longitudinal bars of a column section (from KFDND1)
  int NR = 0;         // wire ropes per beam side
  int JSM = 0;        // spacing of the mesh bars on a beam side
  float ASPB = 0;     // last real of the beam-section drawing (A'sp or a moment)
};

// The button handler's input pool and the main program's preview variables.
Pool& input_pool();
PreviewVars& preview_vars();

}  // namespace qov::shell
