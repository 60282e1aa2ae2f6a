namespace doorphone_placeholder { int unused = 0; }
