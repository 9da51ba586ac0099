#pragma once

// Whether the breast ultrasound report being written reports no finding: set
// at the start of every report and by the findings form's reset, cleared by
// each conclusion item that reports a finding. Main thread only.
extern bool ExameMamasNormal;
