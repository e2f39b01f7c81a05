// Shear capacity of the existing beam of the section-enlargement shear types,
// with the seismic adjustment factor gamma_Ra of the caller.
#pragma once
#include "basis/rcbmv.h"
#include "platform/report.h"

namespace qov::basis {

// An existing beam in shear with its stirrups, bent-up bars and load.
struct ExistingBeamShear {
  int b = 0;              // width, mm
  int h = 0;              // height, mm
  int t = 0;              // flange height of a T or I section (0: rectangle), mm
  int grade = 0;          // concrete cube grade (C..)
  int stirrup_grade = 0;  // stirrup steel grade (235, 300, 335, 400, 500)
  int a_s = 0;            // tension face to the bar centroid, mm
  int n = 0;              // stirrup legs
  int load_case = 0;      // 1: concentrated load dominant
  int kdz = 0;            // 1: seismic design
  int kgb = 0;            // 1: span-to-depth ratio above 2.5
  int bent_grade = 0;     // steel grade of the bent-up bars (0: none)
  int bent_d = 0;         // bent-up bar diameter, mm
  int bent_n = 0;         // bent-up bars
  int bent_angle = 0;     // angle of the bent-up bars, degrees
  int a = 0;              // distance of the concentrated load from the support, mm
  int s = 0;              // stirrup spacing, mm
  bool older = false;     // class A or B in seismic appraisal: the older code's fc0, ft0
  float V = -1.0f;        // design shear of a design, N (a check has none: below 0)
};

// The beam as WUGBMVC (rcbmv.h) takes it, d the stirrup diameter (mm, 7
// stands for 6.5; taken as entered, as WUGBMVC takes it); gamma_ra
// replaces the fixed 0.85 of every seismic formula; V1 is the section-limit
// shear [V1] (N) and Vu0 the smaller of the capacity and [V1] (N); `names`
// the symbols' names (BeamShearNames).
void RCBV103(Report& rp, const ExistingBeamShear& beam, int d, const float& gamma_ra, float& V1,
             float& Vu0, BeamShearNames names = BeamShearNames::own);

}  // namespace qov::basis
