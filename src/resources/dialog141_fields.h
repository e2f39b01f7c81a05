// Field ids of dialogs 141 (code 519, crack width and deflection of a beam
// with a prestressed fibre plate by GB50367-2013) and 164 (code 522, the
// same beam by GB50608-2020), for the routine that reads and fills both.
// The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg141 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kTensionBars = 1007;      // tension bars As, mm2
constexpr int kCompressionBars = 1015;  // compression bars A's, mm2
constexpr int kMomentK = 1017;          // mid-span moment of the characteristic combination Mk, kN*m
constexpr int kMomentG1k = 1019;        // mid-span moment of the self-weight MG1k, kN*m
constexpr int kMomentQ = 1021;          // 164: mid-span moment of the quasi-permanent combination Mq, kN*m
constexpr int kControlRatio = 1023;     // control stress over the plate strength sigma_con/ffk
constexpr int kMemberName = 1029;       // member name
constexpr int kConcrete = 1035;         // concrete grade, C13..C80
constexpr int kBarGrade = 1036;         // bar grade 235..500
constexpr int kPlateOrEnvironment = 1037;  // 141: plate kind 1..4; 164: environment 1..3
constexpr int kWidth = 1042;            // web width b, mm
constexpr int kPlateArea = 1043;        // plate cross-section Af, mm2
constexpr int kBarDiameter = 1046;      // equivalent diameter of the tension bars deq, mm
constexpr int kPlateThickness = 1048;   // 164: total thickness of the plate layers tf, mm
constexpr int kCover = 1057;            // a, tension-bar centroid to the soffit, mm
constexpr int kCoverTop = 1059;         // a', compression-bar centroid to the top, mm
constexpr int kRepeatedLoad = 1060;     // 141: check box, the member carries repeated load directly
constexpr int kTemperature = 1086;      // temperature difference at anchoring, deg C
constexpr int kFlangeWidth = 1089;      // compression-flange width b'f (0: rectangle), mm
constexpr int kBarCover = 1090;         // concrete cover of the tension bars cs, mm
constexpr int kExtension = 1091;        // 164: extension length Ld of the plate, mm
constexpr int kImportant = 1103;        // 141: check box, important member
constexpr int kFlatAnchor = 1110;       // 141: radio, flat-plate anchor
constexpr int kWaveAnchor = 1111;       // 141: radio, wave anchor
constexpr int kSpan = 1119;             // span l, mm
constexpr int kHeight = 1121;           // section height h, mm
constexpr int kFlangeDepth = 1122;      // compression-flange thickness h'f, mm
constexpr int kAnchorSlip = 1123;       // anchor deformation and plate draw-in, 0..9 mm
constexpr int kTensionedLength = 1120;  // tensioned length of the plate lt, mm
constexpr int kLayers = 1125;           // 164: number of CFP2300 plate layers 1..3

}  // namespace qov::dlg141
