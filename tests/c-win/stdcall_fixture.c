/* Two exported calls, built by stdcall_check_test.sh once with CONVENTION
   __stdcall, as its .def announces, and once with __cdecl, the wrong one. */
__declspec(dllexport) int CONVENTION Suma(int a, int b) { return a + b; }

__declspec(dllexport) int CONVENTION Triple(int a, int b, int c) { return Suma(a, Suma(b, c)); }
