// Comparisons of money amounts that travel as doubles: two amounts are equal
// when they differ by less than a tolerance (SetEpsilon).
#pragma once

double SetEpsilon(double NewEpsilon);
double modulo(double a);
int deq(double a, double b);
int dneq(double a, double b);
int dless(double a, double b);
int dlesseq(double a, double b);
int dgreater(double a, double b);
int dgreatereq(double a, double b);
double doubleround(double f, int precision);
