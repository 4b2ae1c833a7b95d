// Nothing of its own: a layer check links a layer's whole static library into a shared object.
