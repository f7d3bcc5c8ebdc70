def write_all(G, out):
    return {}
