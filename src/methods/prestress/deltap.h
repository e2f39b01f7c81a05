// Tie force increments of a sagging tie under loads added after
// strengthening, by the force method with the tie force as the one
// redundant: Delta_1p is the tie's elongation under the added load's moment
// on the beam alone, delta_11 its elongation under a unit tie force (bending
// of the beam, shortening of the beam, stretching of the tie), and the
// increment is dN = -Delta_1p / delta_11 (kN).
//
// Lengths l1, l2, l0 and the lever arm ep in mm, A0 in m2, Ap in mm2, Ec and
// Ep in N/mm2, EcI0 in kN*m2, alpha in rad, dq in kN/m, dP in kN. The moment
// areas (kN*m2) are taken over the horizontal part of the tie (the whole span
// without struts, l2 between two struts); with one strut at mid-span the unit
// moment diagram is a triangle rising to ep at mid-span and every term is
// projected on the inclined tie by cos(alpha).
#pragma once
#include "platform/report.h"

namespace qov::prestress {

// Point load dP at mid-span, two struts (KS 2) or none (KS 3).
void DELTAP(Report& rp, const int& KS, const int& l1, const int& l2, const int& l0,
            const float& A0, const float& Ap, const float& Ec, const float& EcI0, const float& Ep,
            const float& ep, const float& dq, const float& dP, float& dNp);
// Uniform load dq, two struts (KS 2) or none (KS 3).
void DELTAQ(Report& rp, const int& KS, const int& l1, const int& l2, const int& l0,
            const float& A0, const float& Ap, const float& Ec, const float& EcI0, const float& Ep,
            const float& ep, const float& dq, const float& dP, float& dNq);
// Point load dP at mid-span, one strut at mid-span (book only).
void DELTAP1(Report& rp, const int& l0, const float& alpha, const float& A0, const float& Ap,
             const float& Ec, const float& EcI0, const float& Ep, const float& ep,
             const float& dq, const float& dP, float& dNp);
// Uniform load dq, one strut at mid-span (book only).
void DELTAQ1(Report& rp, const int& l0, const float& alpha, const float& A0, const float& Ap,
             const float& Ec, const float& EcI0, const float& Ep, const float& ep,
             const float& dq, const float& dP, float& dNq);

}  // namespace qov::prestress
