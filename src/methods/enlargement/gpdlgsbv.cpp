#include "methods/enlargement/gpdlgsbv.h"

#include "basis/lists.h"
#include "platform/fortran.h"
#include "platform/records.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "preview/canvas.h"
#include "preview/qovfig.h"
#include "shell/files.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

// Item texts of the combo boxes (fixed-width items, one after the other).
const std::string CONCRETE_GRADES_C13_C80 =
    "C13C14C15C16C17C18C19C20C21C22C23C24C25C30C35C40C45C50C55C60C65C70C75C80";
const std::string CONCRETE_GRADES_C20_C80 = "C20C25C30C35C40C45C50C55C60C65C70C75C80";
const std::string BAR_GRADES = "235300335400500";
const std::string BUILDING_CLASSES = "A类建筑B类建筑C类建筑";
const std::string STIRRUP_DIAMETERS = "  66.5  8 10 12 14 16";

// The input-data file of a code: the value record, the header, the names.
const char* file_of(int code) {
  switch (code) {
    case 103: return "qovbmvUH.TXT";
    case 104: return "qovbmvUC.TXT";
    case 105: return "qovbmvUI.TXT";
    case 106: return "qovbmvWI.TXT";
    default: return "qovbmvWC.TXT";
  }
}
const char* const kHeader = " 这是QOV-BMV屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH0,IH01,IA,IB2,IT,IC0,ICS,IS0,ISS,IDG,JZS,JS,JIZONG,KDZ,KGB,LABC,LDIS,";

void message(const std::string& text, const std::string& title) {
  WMessageBox(0, 3, 1, text, title);  // OK button, exclamation icon
}

// The section drawing of the code in the selected preview picture: the
// U-stirrup layer (103-105) or the three-sided jacket (106, 107).
void preview(int CODE, int IB, int IH0, int IH01, int IA, int IB2, int IT) {
  if (CODE == 106 || CODE == 107) {
    SFIG1067(4, IB, qov::preview::length_sum(IH0, IA), IH01, IB2, IT, 0);
  } else {
    SFIG13(CODE, 4, IB, IH0, IH01, IB2);
  }
}

void put_defaults(const int& LDIS, const float& V) {
  WDialogPutInteger(1086, 200);
  WDialogPutInteger(1089, 400);
  WDialogPutInteger(1119, 500);
  WDialogPutInteger(1057, 25);
  WDialogPutInteger(1059, 2);
  WDialogPutMenu(1035, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(1036, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(1037, BAR_GRADES, 3, 5, 4);                // 400
  WDialogPutMenu(1039, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(1040, BUILDING_CLASSES, 7, 3, 3);          // C类建筑
  WDialogPutMenu(1054, STIRRUP_DIAMETERS, 3, 7, 1);         // 6 mm
  PUTSPANP(1074, 100);
  WDialogPutReal(1015, V, "(F12.3)");
  WDialogPutInteger(1042, LDIS);
  WDialogPutCheckBox(1060, 0);
  WDialogPutCheckBox(1103, 0);
  WDialogPutCheckBox(1069, 0);
}

// A check box set from a stored flag; a value other than 0 and 1 leaves it.
void put_flag(int field, int flag) {
  if (flag == 0 || flag == 1) WDialogPutCheckBox(field, flag);
}

}  // namespace

void GPDLGSBV(const int& MODE, const int& LPATH, std::string& PATH, int& KDZ, const int& CODE,
              std::string& NAME, int& KGB, int& IB, int& IH0, int& IH01, int& IA, int& IB2,
              int& IT, int& IC0, int& ICS, int& IS0, int& ISS, int& IDG, int& JS, int& JZS,
              int& JIZONG, int& LABC, int& LDIS, float& V, int& NERR) {
  NERR = 0;
  qov::shell::PATHANDNAMEF(LPATH, file_of(CODE), PATH);
  const std::string file = rtrim(PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (WinFileInfo(file) < 1) {
      put_defaults(LDIS, V);
      return;
    }
    // The value record: 18 integers and the real V. A record that cannot be
    // read is not guessed at: the user is told and gets the defaults.
    int in[18];
    float v = 0;
    ValueReader r;
    bool ok = r.open(file);
    for (int& x : in) ok = ok && r.get(x);
    ok = ok && r.get(v);
    if (!ok) {
      message("输入数据文件" + file + "的第" + std::to_string(r.count() + 1) +
                  "个数据有误，不能读入，改用默认值！",
              "错误！");
      put_defaults(LDIS, V);
      return;
    }
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    const std::pair<int, int> fields[] = {{0, 1086}, {1, 1119}, {2, 1089}, {3, 1057},
                                          {4, 1090}, {5, 1120}, {11, 1059}, {17, 1042}};
    int bad = 0;
    for (auto [index, id] : fields)
      if (!bad && !qov::tk::field_takes(id, in[index])) bad = index + 1;
    if (!bad && !qov::tk::field_takes(1015, v)) bad = 19;
    if (bad) {
      message("输入数据文件" + file + "的第" + std::to_string(bad) + "个数据有误，不能读入，改用默认值！",
              "错误！");
      put_defaults(LDIS, V);
      return;
    }
    int* const out[18] = {&IB, &IH0, &IH01, &IA, &IB2, &IT, &IC0, &ICS, &IS0,
                          &ISS, &IDG, &JZS, &JS, &JIZONG, &KDZ, &KGB, &LABC, &LDIS};
    for (int i = 0; i < 18; ++i) *out[i] = in[i];
    V = v;

    IGrSelect(3, 1003);
    preview(CODE, IB, IH0, IH01, IA, IB2, IT);

    WDialogPutInteger(1086, IB);
    WDialogPutInteger(1089, IH01);
    WDialogPutInteger(1119, IH0);
    WDialogPutInteger(1090, IB2);
    WDialogPutInteger(1120, IT);
    STCOMBCO(IC0, 1035, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(IS0, 1036, BAR_GRADES);
    STCOMBGJ(ISS, 1037, BAR_GRADES);
    STCOMBCT(ICS, 1039, CONCRETE_GRADES_C20_C80);
    STCOMABC(LABC, 1040, BUILDING_CLASSES);
    STCOMBGD(IDG, 1054, STIRRUP_DIAMETERS);
    PUTSPANP(1074, JS);
    WDialogPutReal(1015, V, "(F12.3)");
    WDialogPutInteger(1042, LDIS);
    WDialogPutInteger(1057, IA);
    put_flag(1060, JIZONG);
    put_flag(1103, KDZ);
    put_flag(1069, KGB);
    WDialogPutInteger(1059, JZS);
    // GB50010-2010 9.2.9: stirrups of a beam deeper than 800 mm at least 8 mm.
    if (IH01 > 760 && IDG < 8) message("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  if (CODE != 105) {
    WDialogGetReal(1015, V);
    if (V < 0.0001f) {
      message(CODE == 107 ? "输入的箍筋值Asv2/s2应大于零！" : "输入的剪力设计值应大于零！",
              "严重错误!");
      NERR = 1;
    }
  }
  WDialogGetInteger(1042, LDIS);
  WDialogGetInteger(1086, IB);
  if (IB < 50) {
    message("输入的 b 不能小于允许值 50 mm！", "错误！");
    ++NERR;
  }
  WDialogGetInteger(1089, IH01);
  if (IH01 < 50) {
    message("输入的 h01 不能小于允许值 50 mm！", "错误！");
    ++NERR;
  }
  WDialogGetInteger(1119, IH0);
  if (CODE == 103) {
    IH0 = IH01;  // the height after strengthening is what 103 finds
  } else if (IH0 < IH01) {
    message("输入的 h0 不能小于 h01 ！", "错误！");
    ++NERR;
  }
  WDialogGetInteger(1120, IT);

  GTCOMBCO(1035, CONCRETE_GRADES_C13_C80, IC0);
  GTCOMBGJ(1036, BAR_GRADES, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  if (IS0 > 360 && IC0 <= 24) message("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！", "错误！");

  GTCOMABC(1040, BUILDING_CLASSES, LABC);
  if (LABC < 3 && IC0 > 60) {
    message("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！", "错误！");
    NERR = 1;
  }

  if (CODE == 106 || CODE == 107) {
    GTCOMBGJ(1037, BAR_GRADES, ISS);
    WDialogGetInteger(1057, IA);
  }

  if (CODE != 104) {
    GTCOMBCT(1039, CONCRETE_GRADES_C20_C80, ICS);
    if (ICS < IC0) {
      message("新增混凝土强度等级应不小于原混凝土强度等级！", "错误！");
      NERR = 1;
    }
  }

  GTCOMBGD(1054, STIRRUP_DIAMETERS, IDG);
  if (IH0 > 760 && IDG < 8) {
    message("梁截面高大于800 mm,箍筋直径不得小于 8 mm！", "错误!");
    NERR = 1;
  }

  GETPLSPN(1074, JS);

  WDialogGetCheckBox(1060, JIZONG);
  WDialogGetCheckBox(1103, KDZ);
  if (JIZONG > 0 && KDZ > 0) {
    message("抗震设计与集中力为主的独立梁不能同时考虑！", "错误!");
    NERR = 1;
  }

  WDialogGetCheckBox(1069, KGB);
  if (KDZ == 0) {
    if (KGB > 0) {
      message("跨高比选项只对抗震设计起作用！", "提示！");
      NERR = 1;
    }
    if (LABC < 3) {
      message("A或B类建筑只能用于抗震设计！", "错误！");
      NERR = 1;
    }
  }

  WDialogGetInteger(1059, JZS);
  if (JZS == 0) {
    if (KDZ == 0) {
      message("箍筋肢数确实是 0 （无箍筋）吗？", "提醒！");
    } else {
      message("抗震设计时，箍筋肢数不能是 0 ！", "错误");
      NERR = 1;
    }
  }

  if (IH01 > 760 && IDG < 8) {
    message("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    NERR = 1;
  }

  WDialogGetInteger(1090, IB2);
  if ((CODE == 106 || CODE == 107) && IB2 < IB) {
    message("加固后的梁宽不得小于原梁宽！", "错误！");
    NERR = 1;
  }

  std::string name;
  WDialogGetString(1029, name);
  NAME = gb_pad(name, 20);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB,
                LABC, LDIS})
    record += Iw(x, 6) + ",";
  record += Fw(V, 15, 3);
  Stream& f = unit(5);
  f.open(file);
  f.write(record);
  f.write(kHeader);
  f.write(std::string(kNames) + (CODE == 107 ? "ASV/S" : "V"));
  f.close();

  WDialogSelect(106);
  IGrSelect(3, 1003);
  preview(CODE, IB, IH0, IH01, IA, IB2, IT);
}

}  // namespace qov::enlargement
