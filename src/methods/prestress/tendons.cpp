#include "methods/prestress/tendons.h"

#include "toolkit/toolkit.h"

namespace qov::prestress {

namespace {

// In the order of TENDON_KINDS; the last ten are PRESTRESSING_TENDON_KINDS.
const TendonKind kKinds[] = {
    {400, "HRB钢筋400MPa", 360.0f, 2.0e5f, 400, false, false},
    {500, "HRB钢筋500MPa", 435.0f, 2.0e5f, 500, false, false},
    {1470, "消除应力钢丝1470MPa", 1040.0f, 2.05e5f, 1470, false, true},
    {1570, "消除应力钢丝1570MPa", 1110.0f, 2.05e5f, 1570, false, true},
    {1860, "消除应力钢丝1860MPa", 1320.0f, 2.05e5f, 1860, false, true},
    {1577, "钢绞线1570MPa", 1110.0f, 1.95e5f, 1570, false, true},
    {1720, "钢绞线1720MPa", 1220.0f, 1.95e5f, 1720, false, true},
    {1866, "钢绞线1860MPa", 1320.0f, 1.95e5f, 1860, false, true},
    {1960, "钢绞线1960MPa", 1390.0f, 1.95e5f, 1960, false, true},
    {980, "预应力螺纹钢筋980MPa", 650.0f, 2.0e5f, 785, true, true},
    {1080, "预应力螺纹钢筋1080MPa", 770.0f, 2.0e5f, 930, true, true},
    {1230, "预应力螺纹钢筋1230MPa", 900.0f, 2.0e5f, 1080, true, true},
};
constexpr int kCount = 12;

int selected(int field) {
  int k = 0;
  WDialogGetMenu(field, k);
  return k;
}

}  // namespace

const TendonKind* tendon_kind(int kind) {
  for (const TendonKind& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

float tendon_fptk(int kind) { return static_cast<float>(kind == 1577 ? 1570 : kind == 1866 ? 1860 : kind); }

void STCOMPCJ(const int& kind, const int& field, std::string_view items) {
  int item = 1;
  for (int i = 0; i < kCount; ++i)
    if (kKinds[i].kind == kind) item = i + 1;
  WDialogPutMenu(field, items, 10, 12, item);
}

void GTCOMPCJ(const int& field, std::string_view, int& kind) {
  const int k = selected(field);
  kind = (k >= 2 && k <= 12) ? kKinds[k - 1].kind : 400;
}

void STCOMHPCJ(const int& kind, const int& field, std::string_view items) {
  int item = 8;  // "螺纹筋980 "
  for (int i = 2; i < kCount; ++i)
    if (kKinds[i].kind == kind) item = i - 1;
  WDialogPutMenu(field, items, 10, 10, item);
}

void GTCOMHPCJ(const int& field, std::string_view, int& kind) {
  const int k = selected(field);
  kind = (k >= 1 && k <= 10 && k != 8) ? kKinds[k + 1].kind : 980;
}

void SUBGETFPY(Report& rp, const int& kind, float& fpy) {
  const TendonKind* k = tendon_kind(kind);
  if (!k || !k->prestressing) return;
  fpy = k->fpy;
  rp.book({R"(\hspace{2em}3、)", k->name, R"(,\ 设计值$f_{py}=)", F(fpy, 5, 0), R"(MPa$\\)"});
  rp.result({" ", k->name, ", 设计值Fpy=", F(fpy, 5, 0), "MPa"});
}

void WRTPCSTEEL(Report& rp, const int& kind, float& Es, float& fpy) {
  const TendonKind* k = tendon_kind(kind);
  if (!k) return;
  Es = k->Es;
  fpy = k->fpy;
  rp.book({k->name, R"(,\ 设计值$f_{py}=)", F(fpy, 5, 0), R"(MPa$\\)"});
  rp.result({" ", k->name, ", 设计值Fpy=", F(fpy, 5, 0), "MPa"});
}

float CSIGCON(Report& rp, const int& kind, const float& level) {
  // The level sets the effective prestress the tie keeps after all its
  // losses (the design takes no losses of its own), not the control stress.
  static constexpr const char* kAfterLosses = "(已扣除预应力损失)";
  const TendonKind* k = tendon_kind(kind);
  const int base = k ? k->base : kind;
  const float sigma = level * static_cast<float>(base);
  if (k && k->threaded) {
    const std::string b = std::to_string(base);
    rp.result({" 有效预应力水平", F(level, 4, 2), ",有效预应力应力", kAfterLosses, "：σpe=", F(level, 4, 2), "×", b,
               "=", F(sigma, 7, 1), "N/mm^2"});
    rp.book({R"(\hspace{3.5em}有效预应力水平)", F(level, 4, 2), ",有效预应力应力", kAfterLosses,
             R"(：$\sigma_{pe}=)", F(level, 4, 2), R"(\times)", b, "=", F(sigma, 7, 1), R"(N/mm^2$\\)"});
  } else {
    // (the note before the value, so that the value closes its statement)
    rp.result({" 有效预应力水平", F(level, 4, 2), ",有效预应力应力", kAfterLosses, "：σpe=", F(level, 4, 2), "×",
               I(base, 5), "=", F(sigma, 7, 1), "N/mm^2"});
    rp.book({R"(\hspace{3.5em}有效预应力水平)", F(level, 4, 2), ",有效预应力应力", kAfterLosses,
             R"(：$\sigma_{pe}=)", F(level, 4, 2), R"(\times)", I(base, 5), "=", F(sigma, 7, 1), R"(N/mm^2$\\)"});
  }
  return sigma;
}

void STCOMBSP(const int& value, const int& field, std::string_view items) {
  WDialogPutMenu(field, items, 10, 3, (value >= 1 && value <= 3) ? value : 1);
}

void GTCOMBSP(const int& field, std::string_view, int& value) {
  const int k = selected(field);
  if (k >= 1 && k <= 3) value = k;
}

}  // namespace qov::prestress
