namespace link_placeholder { int unused = 0; }
