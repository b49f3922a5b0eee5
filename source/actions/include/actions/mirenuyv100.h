// What MirenUyV100 adds to the shared family declarations: the field action
// of its customer-data command.
#pragma once

namespace MirenUyV100 {
// Customer data of a Uruguayan document: name, FS, RUT, FS, 'I', FS, 'C', FS,
// address. The two fixed fields are always sent; an empty answer leaves its
// field empty. Answers the number of bytes written.
int ActionSetCustomerData(unsigned char CodOper, char* Buffer);
}  // namespace MirenUyV100
