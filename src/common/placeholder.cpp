namespace common_placeholder { int unused = 0; }
